"""The quests screen and its description pages."""
from harness.garage import wait_until_idle

COLUMN = "Content/scrollContainerControl"


def open_description(game, slot):
    """From the garage, the page of the quest in that slot, once the quests screen has played its news."""
    game.tap("questsButton", force=True)
    game.wait_for_screen("QuestsScreen")
    wait_until_idle(game)
    game.advance(3)  # the first quests are played in
    game.tap(f"Content/Quests/Quest{slot}")
    game.wait_for("QuestDescription")
    wait_until_idle(game)
