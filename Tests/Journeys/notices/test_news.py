"""The news screen: the game's news beside its pages, and the account's notifications."""
import io
import urllib.request

import pytest
from PIL import Image

from harness.garage import enter_garage, open_menu, wait_for_garage

STORIES = [
    {"title": "Older story", "text": "It came first.", "slug": "older", "minutes_ago": 90},
    {"title": "Newest story", "text": "It came last.", "slug": "newest", "minutes_ago": 5},
    # The same guid again: the feed repeats itself, and the first one counts.
    {"title": "Repeated story", "text": "Said twice.", "slug": "repeat", "guid": "tarvo-client/older",
     "minutes_ago": 1},
]
FEED = "/news/en/rss.xml"
# The colour of a page's links.
LINK = (0x4F, 0xC1, 0xB0)


@pytest.fixture
def server(start_server):
    return start_server(queue_seconds=0)


def open_news(game):
    open_menu(game)
    game.tap("hangarMenu/@News", force=True)
    game.wait_for_screen("NewsScreen")


def rows(game):
    """The titles of the news list, top first."""
    return [cell.text for cell in game.find_all("List/NewsCell/Title")]


def is_unread(game, row):
    """Also while the page covers the list."""
    return game.find_all(f"NewsItem{row}/Unread", hidden=True)[-1].color[3] > 0


def page_text(game):
    return game.text("WebView") if game.is_visible("WebView") else ""


def badge(game, path):
    return game.text(path) if game.is_visible(path) else ""


def feed_requests(server):
    return server.call("web_requests")["requests"].count("GET " + FEED)


def test_the_feed_lists_each_story_once_newest_first_and_remembers_what_was_read(game, server, device):
    server.call("news", items=STORIES)
    enter_garage(game)
    game.wait_for_text("2", below="menuButton/UnreadNews")
    open_news(game)
    game.wait_until(lambda: rows(game) == ["Newest story", "Older story"], "the stories, newest first")
    if device == "phone":
        # The list alone, until a story is chosen.
        assert not game.is_visible("Viewer") and badge(game, "tabs/UnreadNews") == "2"
        game.tap("NewsItem0")
    game.wait_until(lambda: "It came last." in page_text(game), "the story's page")
    assert not game.is_visible("ProgressControl")
    # With its picture, which came with the page.
    assert [address.split("/", 3)[-1] for address in game.find("WebView").pictures] == ["news/images/newest.png"]
    page = server.call("news_pages")["pages"][-1]
    assert page.startswith("newest?width=") and int(page.split("=")[1]) > 0
    game.wait_until(lambda: badge(game, "tabs/UnreadNews") == "1", "one story left to read")
    assert not is_unread(game, 0) and is_unread(game, 1)
    game.shot("news/story")

    game.restart()
    wait_for_garage(game)
    game.wait_for_text("1", below="menuButton/UnreadNews")
    open_news(game)
    game.wait_until(lambda: rows(game) == ["Newest story", "Older story"], "the stories again")
    assert not is_unread(game, 0) and is_unread(game, 1)


def test_a_failed_refresh_keeps_the_list_and_an_odd_guid_is_listed(start_game, server, device):
    server.call("news", items=[{"title": "Counter", "text": "Named like the store's counter.", "slug": "counter",
                                "guid": "NextID", "minutes_ago": 1}, *STORIES[:2]])
    game = start_game(log_level=3)
    enter_garage(game)
    open_news(game)
    game.wait_until(lambda: rows(game) == ["Counter", "Newest story", "Older story"], "all three stories")

    server.call("web_answer", path=FEED, status=500, body="<rss><channel></channel></rss>", times=1)
    asked = feed_requests(server)
    game.drag("List", by=(0, 260), seconds=0.5)
    game.wait_until(lambda: feed_requests(server) > asked, "the refresh")
    game.wait_for_log("answered 500")
    assert rows(game) == ["Counter", "Newest story", "Older story"]

    # What the counter's guid was given does not survive a restart, but the others' serials do.
    game.restart()
    wait_for_garage(game)
    open_news(game)
    game.wait_until(lambda: rows(game) == ["Counter", "Newest story", "Older story"], "the stories after a restart")


@pytest.mark.parametrize("device", ["phone"])
def test_on_a_phone_the_list_and_the_page_take_turns(game, server, device):
    server.call("news", items=STORIES[:2])
    enter_garage(game)
    open_news(game)
    game.wait_until(lambda: rows(game) == ["Newest story", "Older story"], "the stories")
    game.tap("NewsItem0")
    game.wait_until(lambda: "It came last." in page_text(game), "the first page")
    assert not game.is_visible("ListViewer")
    assert game.find("menuButton/icon").frame == 3

    game.drag("WebView", by=(-300, 0), seconds=0.3)
    game.wait_until(lambda: "It came first." in page_text(game), "the next page")
    game.wait_until(lambda: badge(game, "tabs/UnreadNews") == "", "both stories read")
    # Past the last story nothing moves.
    game.drag("WebView", by=(-300, 0), seconds=0.3)
    game.advance(1)
    assert "It came first." in page_text(game)
    game.shot("news/phone-story")

    game.back()
    game.wait_for("ListViewer")
    assert game.screen == "NewsScreen" and not game.is_visible("Viewer")
    assert game.find("menuButton/icon").frame != 3
    game.back()
    wait_for_garage(game)


def test_a_pushed_notification_opens_the_story_whose_slug_it_names(game, server, device):
    server.call("news", items=STORIES[:2])
    enter_garage(game)
    game.set_state("inactive")
    game.raise_event("push", {"goto": "showNews", "slug": "old"})
    game.set_state("active")
    game.wait_for_screen("NewsScreen")
    game.wait_until(lambda: "It came first." in page_text(game), "the story of the slug")
    assert server.call("news_pages")["pages"][-1].startswith("older?width=")


@pytest.mark.parametrize("device", ["phone"])
def test_a_slug_that_no_story_has_opens_none(game, server, device):
    server.call("news", items=STORIES[:2])
    enter_garage(game)
    game.set_state("inactive")
    game.raise_event("push", {"goto": "showNews", "slug": "missing"})
    game.set_state("active")
    game.wait_for_screen("NewsScreen")
    game.wait_until(lambda: rows(game) == ["Newest story", "Older story"], "the stories")
    assert not game.is_visible("Viewer") and server.call("news_pages")["pages"] == []


def test_each_story_of_the_feed_shows_a_picture_of_its_own(game, server):
    """The server's own stories each come with the picture made for it, and a story of a script with the one for any
    story; shown in the list beside their titles."""
    def picture(slug):
        with urllib.request.urlopen(f"{server.info['web']}/news/images/{slug}.png") as answer:
            assert answer.headers["Content-Type"] == "image/png"
            return answer.read()

    slugs = ["steel-autumn", "saltflats-returns", "patch-2-4", "tournament-weekend"]
    pictures = {slug: picture(slug) for slug in slugs}
    assert len(set(pictures.values())) == len(slugs), "a picture for each story"
    assert picture("anything-else") == picture("another-story") not in pictures.values(), "one for any other story"
    assert all(Image.open(io.BytesIO(png)).size == (480, 300) for png in pictures.values())

    enter_garage(game)
    open_news(game)
    game.wait_until(lambda: len(rows(game)) == 4, "the server's own stories")
    game.shot("news/pictures")


def link_centre(game):
    """Where the page draws its link to the forum, by the link's colour."""
    page = game.find("WebView")
    picture = game.picture()
    found = [(x, y) for x in range(int(page.x), int(page.x + page.width), 2)
             for y in range(int(page.y), int(page.y + page.height), 2)
             if all(abs(a - b) < 24 for a, b in zip(picture.getpixel((x, y)), LINK))]
    assert found, "no link on the page"
    return (sum(x for x, _ in found) / len(found), sum(y for _, y in found) / len(found))


def test_the_storys_link_opens_the_forum_or_says_that_no_browser_was_found(game, server, device):
    server.call("news", items=STORIES[1:2])
    enter_garage(game)
    open_news(game)
    if device == "phone":
        game.tap("NewsItem0")
    game.wait_until(lambda: "the forum" in page_text(game), "the story's page")
    game.advance(0.5)
    link = link_centre(game)
    game.call("browser", present=False)
    game.tap(link)
    game.wait_for_text("No web browser was found to open the page.", below=":ErrorDialog")
    game.shot("news/no_browser")
    game.tap(":ErrorDialog/OkButton")
    game.wait_gone(":ErrorDialog")
    assert not game.status().opened_urls and "It came last." in page_text(game)

    game.call("browser", present=True)
    game.tap(link)
    assert game.wait_until(lambda: game.status().opened_urls, "the browser") == ["https://forum.tarvo.test/news/newest"]
