"""What a recipe yields: a sound, and how the engine is to play it (see Docs/Sound.md)."""
import dataclasses

import numpy as np


@dataclasses.dataclass
class Event:
    sound: np.ndarray
    peak: float
    definition: dict = dataclasses.field(default_factory=dict)
    # Heard once before the sound, unless the game skips it.
    startup: np.ndarray = None
