"""Generated textures. Those of vehicles repeat seamlessly."""
import numpy as np
from PIL import Image

from Models.mesh import rgb


def picture(values):
    """A Pillow image from an array of values from 0 to 1."""
    return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8))


def blend(below, above, amount):
    return below + (above - below) * np.clip(amount, 0, 1)[..., None]


def smoothstep(low, high, values):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blur(values, radius):
    """A Gaussian blur that wraps round the edges; the radius is in pixels."""
    rows, columns = np.fft.fftfreq(values.shape[0])[:, None], np.fft.rfftfreq(values.shape[1])
    return np.fft.irfft2(np.fft.rfft2(values) * np.exp(-2 * (np.pi * radius) ** 2 * (rows ** 2 + columns ** 2)), values.shape)


def noise(shape, radius, seed):
    """Blobs about `radius` pixels across, with mean 0 and deviation 1."""
    values = blur(np.random.default_rng(seed).standard_normal(shape), radius)
    return (values - values.mean()) / values.std()


def splinters(size, seed):
    """Straight-edged patches, each with a random value like that of `noise`."""
    random = np.random.default_rng(seed)
    fine = size * 2
    y, x = np.mgrid[0:fine, 0:fine] / fine
    distances = [((x + y - cx + 0.5) % 1 - 0.5) ** 2 + 0.5 * ((y - cy + 0.5) % 1 - 0.5) ** 2 for cx, cy in random.random((22, 2))]
    values = np.resize([-1.0, 0.0, 1.0, 0.0], len(distances))[np.argmin(distances, 0)]
    return values.reshape(size, 2, size, 2).mean((1, 3))


def camouflage(colours, pattern, seed, size=256):
    """The base colour with patches of the other two, lightly weathered."""
    base, dark, light = (rgb(colour) for colour in colours)
    shape = (size, size)
    if pattern == "splinters":
        patches = splinters(size, seed)
        paint = blend(blend(base, dark, -patches), light, patches)
    else:
        patches = noise(shape, 17, seed) + 0.22 * noise(shape, 5, seed + 1)
        edge = 0.5 if pattern == "sprayed" else 0.05
        paint = blend(base, dark, smoothstep(0.55 - edge, 0.55 + edge, -patches))
        paint = blend(paint, light, smoothstep(0.8 - edge, 0.8 + edge, patches))
    return picture(paint * (1 + 0.016 * noise(shape, 4, seed + 2) + 0.008 * noise(shape, 0.8, seed + 3))[..., None])


def track_link(size=32):
    """One link: u runs across the track and v along it."""
    v, u = (np.mgrid[0:size, 0:size] + 0.5) / size
    ridge = np.abs(v - 0.38 - 0.3 * np.abs(u - 0.5))
    steel = blend(rgb("#575450"), rgb("#96918A"), smoothstep(0.16, 0.08, ridge))
    return picture(blend(steel, rgb("#17181A"), smoothstep(0.34, 0.42, np.abs(v - 0.5))))
