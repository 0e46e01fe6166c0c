"""A scene whose settings are unusable says why, and keeps moving the text."""

import pytest

from saver import SETTINGS_KEY, create_key, set_value, wine_path
from screen import TEXT_COLOURS, read_text, similar


def missing_settings(tmp_path):
    return "Missing key in registry. Edit settings to fix."


def missing_ships_folder(tmp_path):
    # A short folder that the test's own Wine prefix does not have: the whole message,
    # path included, stays short enough to read reliably.
    set_value("Ship Dir", "C:\\Fleet")
    return 'The directory "C:\\Fleet\\Ships\\" doesn\'t exist.'


def empty_ship_list(tmp_path):
    (tmp_path / "Fleet" / "Ships").mkdir(parents=True)
    set_value("Ship Dir", wine_path(str(tmp_path / "Fleet")) + "\\")
    create_key(SETTINGS_KEY + r"\Ship Files")
    return "No ships specified"


@pytest.mark.parametrize("settings", [missing_settings, missing_ships_folder, empty_ship_list],
                         ids=lambda f: f.__name__)
def test_the_error_text_shows_in_one_of_four_colours_and_moves(start, no_settings, tmp_path, settings):
    expected = settings(tmp_path)
    saver = start("/S")
    image, blob = saver.wait_for_text()

    assert len(blob.colours) == 1 and next(iter(blob.colours)) in TEXT_COLOURS, blob.colours
    text = read_text(image, blob)
    assert similar(text, expected) > 0.85, (text, expected)

    moved = saver.wait_for_move(blob)
    assert moved is not None, "the text did not move"
    _, new_blob = moved
    assert next(iter(new_blob.colours)) in TEXT_COLOURS
