"""The program in Tests/Gallery."""
from .client import Client
from .program import HERE

PAGES = HERE.parents[1] / "Gallery/Resources/UI/Gallery"


class Gallery(Client):
    PROGRAM = "tarvo-gallery"

    @staticmethod
    def pages():
        return sorted(layout.stem for layout in PAGES.glob("*.yaml"))

    def open(self, page):
        assert self.call("page", name=page), f"there is no page {page}"
        self.wait_for_screen(page)
        self.notes()

    def notes(self):
        """What has been noted since the last call."""
        return self.call("notes")
