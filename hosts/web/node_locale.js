// The WebAssembly runner's environment under Node: Emscripten gives a program its own (LANG from
// nothing, C.UTF-8), so the variables the game's language is chosen by are handed over from the
// process's, set or unset, as the native runner sees them.
var Module = typeof Module !== "undefined" ? Module : {};
Module.preRun = (Module.preRun || []).concat(function () {
  for (const name of ["LC_ALL", "LC_MESSAGES", "LANG"]) {
    if (name in process.env) {
      ENV[name] = process.env[name];
    } else {
      ENV[name] = undefined;
    }
  }
});
