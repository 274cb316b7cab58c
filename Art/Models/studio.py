"""The light and the pose that vehicles are shown in. Hangars, contact shadows and icons must agree on them."""
from dataclasses import dataclass

import numpy as np

from Models.mesh import unit

FLOOR = -0.8  # the camera looks at the origin, which is then in the hull: the vehicle clears the panels below it
VEHICLE_SCALE = 0.85  # in the hangar, so that the largest fits between the panels of a phone
VEHICLE_YAW = 167  # the default view sees the bow and the left side
VEHICLE_PLACE = (0.1, 0.45)  # behind the middle of the turntable, so that a long gun stays in view
FOG_DENSITY = 0.014


@dataclass(frozen=True)
class Light:
    key_direction: tuple
    key: tuple
    sky: tuple
    ground: tuple

    def on(self, normals):
        normals = np.asarray(normals)
        fill = np.asarray(self.ground) + np.subtract(self.sky, self.ground) * (normals[..., 2:] / 2 + 0.5)
        return fill + np.maximum(normals @ unit(self.key_direction), 0)[..., None] * self.key


HANGAR_LIGHT = Light(key_direction=(0.12, -0.62, 0.78), key=(0.74, 0.64, 0.47), sky=(0.64, 0.72, 0.86), ground=(0.44, 0.42, 0.42))
