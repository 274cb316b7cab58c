"""What journeys share about the crew screen."""
from .garage import select_vehicle, wait_until_idle


def open_crew_screen(game, vehicle):
    """From the garage, for this vehicle."""
    select_vehicle(game, vehicle)
    game.tap("crewButton")
    game.wait_for_screen("CrewScreen")
    wait_until_idle(game)
