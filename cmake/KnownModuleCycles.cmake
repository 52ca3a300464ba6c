# Module cycles tolerated while a tangle is being undone (reported as warnings). Any other
# cycle fails the configure step; the check warns about entries it no longer finds. Empty: the
# game layer has none, and a new one is a build failure.
set(CABBIE_KNOWN_MODULE_CYCLES)
