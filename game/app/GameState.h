#pragma once

/// Brings every piece of state the game keeps across screens back to how a
/// fresh process finds it: the visible rectangle; the title's and the party's
/// cross-promotion flags and the intro's first-showing flag; the step records
/// (the paper cups, an empty list as before the first clear; the stirring
/// tool; the icing and decoration records) and GameData; the chosen flavour,
/// the current decoration category and the catalogues (read again on next
/// use); the camera and album bridges' callbacks and pending messages.
/// The game itself never calls it: it is for a process that plays one game
/// after another (each test case). Engine thread only, with no screen running
/// that still reads the records.
void resetGameState();
