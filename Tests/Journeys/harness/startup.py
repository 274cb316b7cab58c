"""What journeys share about the start of the game."""


def analytics_events(game):
    """The names of the custom events so far, oldest first."""
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")]
