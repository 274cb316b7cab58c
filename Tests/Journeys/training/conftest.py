import pytest


@pytest.fixture
def server(start_server):
    """One whose training battle starts as soon as the player joins the tutorial queue."""
    return start_server()
