// The page's part of the browser build, run inside the program's module (--pre-js): the canvas
// kept at 2:3 with black bars and sharp on dense screens, the saves read from and written to
// IndexedDB, one tab at a time on them, the background, the sound's unlock and mute, the back
// button and the notes the services show.
var Module = typeof Module !== "undefined" ? Module : {};
(function () {
  "use strict";
  const kSaveFolder = "/save";
  const kAspect = 2 / 3;
  const canvas = document.getElementById("canvas");
  Module.canvas = canvas;

  // The largest 2:3 rectangle that fits the window, centred; its pixels are the device's.
  function layout() {
    const w = window.innerWidth, h = window.innerHeight;
    const cssWidth = Math.min(w, h * kAspect), cssHeight = cssWidth / kAspect;
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = (w - cssWidth) / 2 + "px";
    canvas.style.top = (h - cssHeight) / 2 + "px";
    return { cssWidth, cssHeight };
  }
  // The page packs the hd pictures alone, which the game takes for a frame taller than 480
  // pixels: a smaller canvas draws at 640 x 960 and the browser scales it down.
  const kLeastWidth = 640;
  function sizeCanvas() {
    const { cssWidth } = layout();
    const dpr = window.devicePixelRatio || 1;
    const width = Math.max(kLeastWidth, Math.round(cssWidth * dpr / 2) * 2);
    canvas.width = width;
    canvas.height = Math.round(width / kAspect);
  }
  // The game keeps the frame it started with; a resized window only scales the picture.
  window.addEventListener("resize", layout);

  // The page's own messages, read from the game's table of texts (id, a tab, the text; \n a line
  // break and \\ a backslash); the id itself when the table has no such line.
  const kTexts = "/assets/text/ja.tsv";
  function pageText(id) {
    try {
      for (const line of FS.readFile(kTexts, { encoding: "utf8" }).split("\n")) {
        const tab = line.indexOf("\t");
        if (tab > 0 && line.slice(0, tab) === id) {
          return line.slice(tab + 1).replace(/\\(n|\\)/g, (_, c) => (c === "n" ? "\n" : "\\"));
        }
      }
    } catch (e) {
      console.warn("the page's texts could not be read: " + e);
    }
    return id;
  }

  function message(text) {
    const box = document.getElementById("message");
    box.textContent = text;
    box.style.display = "flex";
  }
  let noteTimer = 0;
  Module.showNote = function (text) {
    const note = document.getElementById("note");
    note.textContent = text;
    note.style.display = "block";
    clearTimeout(noteTimer);
    noteTimer = setTimeout(function () { note.style.display = "none"; }, 2500);
  };

  // Writes of the save folder, one at a time; a write asked for meanwhile follows it.
  let flushing = false, again = false;
  Module.flushSaves = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      Module.savesWritten = (Module.savesWritten || 0) + 1;
      if (error) console.warn("the saves could not be written to IndexedDB: " + error);
      if (again) { again = false; Module.flushSaves(); }
    });
  };

  function unlockOnce() {
    const audio = Module.milkatosAudio;
    if (audio && audio.context && audio.context.state === "suspended" && !audio.paused) {
      audio.context.resume();
    }
    if (typeof DeviceMotionEvent !== "undefined" &&
        typeof DeviceMotionEvent.requestPermission === "function" && !Module.motionAsked) {
      Module.motionAsked = true;
      DeviceMotionEvent.requestPermission().catch(function () {});
    }
  }
  for (const kind of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(kind, unlockOnce, { capture: true });
  }

  function showMute(muted) {
    document.getElementById("mute").textContent = muted ? "✕" : "♪";
  }
  document.getElementById("mute").addEventListener("click", function (e) {
    e.preventDefault();
    showMute(Module._milkatos_toggle_mute());
  });
  document.getElementById("back").addEventListener("click", function (e) {
    e.preventDefault();
    Module._milkatos_back();
  });
  document.addEventListener("visibilitychange", function () {
    Module._milkatos_visibility(document.hidden ? 0 : 1);
  });
  window.addEventListener("pagehide", function () { Module._milkatos_visibility(0); });

  Module.onFirstFrame = function () {
    Module.firstFrameAt = performance.now();
    document.title = document.title;  // the tests wait for firstFrameAt
  };

  function start() {
    sizeCanvas();
    FS.mkdir(kSaveFolder);
    FS.mount(IDBFS, {}, kSaveFolder);
    FS.syncfs(true, function (error) {
      if (error) console.warn("the saves could not be read from IndexedDB: " + error);
      if (new URLSearchParams(location.search).get("log") === "events") Module._milkatos_log_events();
      if (!Module._milkatos_start(canvas.width, canvas.height)) {
        message(pageText("web.no_webgl"));
        return;
      }
      showMute(Module._milkatos_is_muted());
      Module.started = true;
    });
  }

  // Two tabs on one save folder would each write their own: the second says so and waits.
  Module.onRuntimeInitialized = function () {
    if (!navigator.locks) { start(); return; }
    navigator.locks.request("milkatos-save-folder", { ifAvailable: true }, function (lock) {
      if (!lock) {
        Module.secondTab = true;
        message(pageText("web.second_tab"));
        return;
      }
      start();
      return new Promise(function () {});  // held while the page lives
    });
  };
})();
