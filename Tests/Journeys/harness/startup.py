"""What journeys share about the start of the game."""


def wait_for_first_choice(game):
    """Until the game has done all that it does by itself at a start, and the busy overlay has gone."""
    __tracebackhide__ = True
    # The overlay is up from before this call on; waiting for the overlay itself could miss it.
    game.wait_until(lambda: game.kit_calls("social", "RequestMe"), "the start of the social network")
    game.wait_gone(":FadePopup")


def analytics_events(game):
    """The names of the custom events so far, oldest first."""
    return [event["name"] for event in game.kit_calls("analytics", "SendCustomEvent")]
