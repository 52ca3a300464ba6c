# Module cycles in the tree today, tolerated (reported as warnings) until the game layer is
# untangled. Any other cycle fails the configure step. Remove an entry once its cycle is
# broken; the check warns about entries it no longer finds.
set(CABBIE_KNOWN_MODULE_CYCLES
  "game/level -> game/openworld -> game/level"
  "game/level -> game/rewards -> game/level"
)
