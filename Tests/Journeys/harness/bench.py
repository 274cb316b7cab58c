"""For the benchmarks that drive whole programs."""
from .gallery import Gallery

ROUNDS = 12
FRAMES = 10


def frame_seconds(clients):
    """The cost of a frame in each. They take turns and the best round counts, so that a busy machine hits all alike."""
    rounds = [[client.call("time_frames", count=FRAMES) for client in clients] for _ in range(ROUNDS)]
    return [min(times) for times in zip(*rounds)]


def shown_and_hidden_frame_seconds(game, command, rounds=ROUNDS, frames=FRAMES):
    """The processor time of a frame in one program with a part of it drawn and then not, in turn, as `command` with
    `shown` bids. The game draws with the processor, in its own thread, so that is the frame's whole cost; unlike the
    clock, it hardly heeds the other programs of a busy machine. The first frame after each change, which may make
    anew what the change has touched, is not counted. The best round of each counts."""
    times = {True: [], False: []}
    for _ in range(rounds):
        for shown in (True, False):
            game.call(command, shown=shown)
            game.call("time_frames", count=1)
            times[shown].append(game.call("time_frames", count=frames, cpu=True))
    game.call(command, shown=True)
    return min(times[True]), min(times[False])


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
