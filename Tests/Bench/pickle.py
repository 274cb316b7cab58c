"""Our pickle loader beside CPython's C unpickler, on half a megabyte of account-like data. Both also free the result."""
import sys

del sys.path[0]  # or this file would be imported in place of Python's pickle

import os
import pickle
import random
import subprocess
import timeit

ROUNDS = 40
TURNS = 9


def account(vehicles):
    generator = random.Random(1)

    def item():
        return generator.randrange(1 << 24)

    return {
        "inventory": {
            number: {
                "compDescr": generator.randbytes(10).hex(),
                "repair": (generator.randrange(5000), generator.randrange(900)),
                "shells": [value for _ in range(3) for value in (item(), generator.randrange(90))],
                "shellsLayout": {(item(), item()): [item(), 30, item(), 10]},
                "eqs": [item(), 0, 0],
                "settings": generator.randrange(16),
                "lock": None,
            }
            for number in range(vehicles)
        },
        "stats": {"unlocks": [item() for _ in range(vehicles * 4)], "vehTypeXP": {item(): item() for _ in range(vehicles)}},
        "prices": {item(): (generator.randrange(10**6), 0) for _ in range(vehicles * 3)},
        "factors": [generator.random() for _ in range(vehicles)],
    }


def current_processor():
    """The processor that this process runs on now, from the kernel's record of it."""
    with open("/proc/self/stat") as stat:
        return int(stat.read().rsplit(")", 1)[1].split()[36])


data = pickle.dumps(account(1900), 2)
program = os.path.join(os.environ["TARVO_BUILD"], "bin", "Bench_pickle")
# Both take their turns on one processor, which the loader's process inherits: on a shared machine one processor can
# run at two thirds of another's pace for a while, and each side on a processor of its own would measure that.
os.sched_setaffinity(0, {current_processor()})
ours, theirs = [], []
for _ in range(TURNS):
    ours.append(float(subprocess.run([program], input=data, stdout=subprocess.PIPE, check=True).stdout))
    theirs.append(min(timeit.repeat(lambda: pickle.loads(data), number=1, repeat=ROUNDS)))

print("pickle_bytes", len(data))
print(f"pickle_load_ms {min(ours) * 1000:.2f}")
print(f"pickle_python_ms {min(theirs) * 1000:.2f}")
print(f"pickle_load_vs_python {min(theirs) / min(ours):.2f}")
