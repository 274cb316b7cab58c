"""Texts laid out as a line of pieces: how close the pieces stand, as the player sees them."""


def holds_picture(piece):
    return any(inner.sprite for inner in piece.walk() if inner is not piece)


def blank_before_stops(game, below):
    """For each line below `below` that ends in a stop or a question mark after a part with a picture, such as a price
    with its currency's: the blank, in units, between the part's last drawn column and the stop's first. The boxes of
    the pieces abut; this reads the screen, so that a margin inside a box counts too."""
    picture = game.picture()
    scale = picture.width / game.status().size[0]
    blanks = []
    for root in game.tree(below):
        for line in root.walk():
            pieces = sorted((piece for piece in line.children if piece.visible), key=lambda piece: piece.x)
            if len(pieces) < 2 or pieces[-1].text not in (".", "?") or not holds_picture(pieces[-2]):
                continue
            part, stop = pieces[-2:]
            top = round(min(part.y, stop.y) * scale)
            bottom = round(max(part.y + part.height, stop.y + stop.height) * scale)
            left, right = round(part.x * scale), round((stop.x + stop.width) * scale)
            # The line stands on a flat plate: the stop's box ends in it.
            plate = picture.getpixel((right, (top + bottom) // 2))

            def inked(x):
                return any(sum(abs(a - b) for a, b in zip(picture.getpixel((x, y)), plate)) > 60
                           for y in range(top, bottom))

            # From the right: past the plate, across the stop, then the blank up to the part's picture.
            x = right
            while x > left and not inked(x):
                x -= 1
            while x > left and inked(x):
                x -= 1
            end = x
            while x > left and not inked(x):
                x -= 1
            assert x > left, f"no picture before the stop of {line}"
            blanks.append((end - x) / scale)
    assert blanks, f"no stop after a picture below {below}"
    return blanks


# A letter leaves two or three units before the stop that closes its word, as the two glyphs' sides do.
STOP_BLANK = 3
