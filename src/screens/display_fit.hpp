#pragma once

// How large the game's window may be on the screen it is shown on.
namespace screens {

// The largest scale in percent, within the settings' range, whose window (the canvas at that scale) fits into an
// area of this size; the smallest scale when none does, the largest when the size is unknown (0).
int largest_fitting_scale(int usable_width, int usable_height);

// The same for the usable area of the display that shows the window now.
int largest_scale_for_display();

// Limits the scale in use to what the display holds (the stored scale stays), then gives the window the size of
// the scale in use and centres it.
void fit_window_to_display();

}  // namespace screens
