"""Our pickle loader beside CPython's C unpickler, on half a megabyte of account-like data. Both also free the result."""
import sys

del sys.path[0]  # or this file would be imported in place of Python's pickle

import os
import pickle
import random
import subprocess
import timeit

ROUNDS = 40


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


data = pickle.dumps(account(1900), 2)
program = os.path.join(os.environ["TARVO_BUILD"], "bin", "Bench_pickle")
ours, theirs = [], []
for _ in range(3):
    ours.append(float(subprocess.run([program], input=data, stdout=subprocess.PIPE, check=True).stdout))
    theirs.append(min(timeit.repeat(lambda: pickle.loads(data), number=1, repeat=ROUNDS)))

print("pickle_bytes", len(data))
print(f"pickle_load_ms {min(ours) * 1000:.2f}")
print(f"pickle_load_vs_python {min(theirs) / min(ours):.2f}")
