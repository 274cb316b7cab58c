"""For the benchmarks that drive whole programs."""
from .gallery import Gallery

ROUNDS = 12
FRAMES = 10


def frame_seconds(clients):
    """The cost of a frame in each. They take turns and the best round counts, so that a busy machine hits all alike."""
    rounds = [[client.call("time_frames", count=FRAMES) for client in clients] for _ in range(ROUNDS)]
    return [min(times) for times in zip(*rounds)]


def start_fill(folder):
    """A program whose frame only fills the window twice with a texture."""
    fill = Gallery(folder / "fill")
    fill.open("Fill")
    return fill


def report(name, value):
    print(name, value if isinstance(value, int) else f"{value:.3f}", flush=True)


def held_megabytes(game):
    """What the game holds. Pictures freed on the way (a hangar's load alone frees 2 to 22 MB) stay resident in the
    allocator's heap for later, and come and go from one reading to the next; they are handed back first."""
    game.call("release_free_memory")
    return game.resident_megabytes
