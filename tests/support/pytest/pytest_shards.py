"""--shard K/N: of the tests collected, run only the K-th of every N, so that one slow
module can run as N CTest tests side by side, each on displays of its own."""
import pytest


def pytest_addoption(parser):
    parser.addoption("--shard", default="1/1", metavar="K/N",
                     help="run the K-th of N parts of the tests, taken in turn from the collection")


def _shard(config):
    text = config.getoption("--shard")
    try:
        k, n = (int(part) for part in text.split("/"))
    except ValueError:
        k = n = 0
    if not 1 <= k <= n:
        raise pytest.UsageError(f"--shard {text!r} is not K/N with 1 <= K <= N")
    return k, n


def pytest_collection_modifyitems(config, items):
    k, n = _shard(config)
    kept, dropped = [], []
    for i, item in enumerate(items):
        (kept if i % n == k - 1 else dropped).append(item)
    config.hook.pytest_deselected(items=dropped)
    items[:] = kept
