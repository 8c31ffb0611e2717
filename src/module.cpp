// The shared library itself: every export is defined in the layers it links.
