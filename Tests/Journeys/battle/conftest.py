import pytest


@pytest.fixture
def server(start_server):
    """One that starts the battle a second after the player joins the queue."""
    return start_server(queue_seconds=1)
