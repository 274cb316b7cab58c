"""What journeys share about the start of the game."""


def wait_for_first_choice(game):
    """Until the game has done all that it does by itself at a start, and the busy overlay has gone."""
    __tracebackhide__ = True
    game.wait_for(":FadePopup")
    game.wait_gone(":FadePopup")


def analytics_events(game):
    """The names of the custom events so far, oldest first."""
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")]
