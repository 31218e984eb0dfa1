// The game's side of the page: added to the Module the page set up (its canvas and the rest are
// kept). It mounts the data directory on the browser's storage before the game starts, and
// gives the page window.pipeball: sendMessage (the channel's answers, kept until the game runs),
// state() (the state dump as JSON text) and ready (a Promise, resolved on the first frame).
(function () {
  const dataDir = "/pipeball";
  const kept = [];
  let running = false;
  let firstFrame;
  const ready = new Promise(function (resolve) { firstFrame = resolve; });

  function deliver(objectName, methodName, text) {
    Module.ccall("pipeball_send_message", null, ["string", "string", "string"],
                 [String(objectName), String(methodName), String(text)]);
  }

  window.pipeball = {
    sendMessage: function (objectName, methodName, text) {
      if (running) deliver(objectName, methodName, text);
      else kept.push([objectName, methodName, text]);
    },
    state: function () {
      if (!running) return JSON.stringify({ starting: true });
      return UTF8ToString(Module.ccall("pipeball_state_json", "number", [], []));
    },
    ready: ready,
  };

  Module.pipeballFirstFrame = function () { firstFrame(); };

  // The game's log lines, unchanged: its information to console.log, its errors to console.error
  // (it writes both to stderr), unless the page takes them itself.
  if (!Module.printErr) {
    Module.printErr = function (line) {
      (line.startsWith("[info] ") ? console.log : console.error)(line);
    };
  }

  // A save is copied to IndexedDB as soon as it is whole in the data directory; saves that come
  // while a copy is on its way are copied together after it.
  let syncing = false;
  let again = false;
  Module.pipeballPersist = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error("pipeball: progress not kept in the browser's storage: " + error);
      if (again) { again = false; Module.pipeballPersist(); }
    });
  };

  const args = ["--data-dir", dataDir];
  const seed = new URLSearchParams(window.location.search).get("seed");
  if (seed !== null && /^[0-9]+$/.test(seed)) args.push("--seed", seed);
  Module.arguments = (Module.arguments || []).concat(args);

  // One tab plays from the browser's copy at a time, as one game owns a data directory: a second
  // would read saves the first is still making, and overwrite them with its own. The second waits
  // until the first has gone, then reads the copy. Where the browser offers no locks (a page on
  // plain http), tabs are not kept apart.
  function whenDataDirIsOurs(then) {
    if (!navigator.locks) {
      console.log("pipeball: this browser gives the page no locks; two tabs of the game would share its saves");
      then();
      return;
    }
    function hold() {
      then();
      return new Promise(function () {});  // held as long as the page lives
    }
    navigator.locks.request("pipeball-data-dir", { ifAvailable: true }, function (lock) {
      if (lock) return hold();
      console.error("pipeball: another pipeball is using " + dataDir + " (the game is open in another tab)");
      navigator.locks.request("pipeball-data-dir", hold);
      return undefined;
    });
  }

  // The data directory, filled from the browser's copy before the game starts.
  function loadDataDir() {
    // Owner-only, as the game makes its data directory: the mount's root is made fresh on every
    // load, with no mode of its own kept.
    FS.mkdir(dataDir, 0o700);
    FS.mount(IDBFS, {}, dataDir);
    FS.chmod(dataDir, 0o700);
    addRunDependency("pipeball-data");
    whenDataDirIsOurs(function () {
      FS.syncfs(true, function (error) {
        if (error) console.error("pipeball: the saved progress cannot be read from the browser's storage: " + error);
        removeRunDependency("pipeball-data");
      });
    });
  }

  Module.preRun = [].concat(Module.preRun || [], [loadDataDir]);
  Module.onRuntimeInitialized = (function (pageOwn) {
    return function () {
      running = true;
      kept.splice(0).forEach(function (message) { deliver.apply(null, message); });
      if (pageOwn) pageOwn();
    };
  })(Module.onRuntimeInitialized);
})();

// SDL's audio for the browser asks the Emscripten runtime to resume its AudioContext once the
// player first touches the page (browsers start audio suspended); this Emscripten's runtime has
// no such helper, so here it is.
function autoResumeAudioContext(context) {
  const events = ["keydown", "mousedown", "pointerdown", "touchstart", "touchend"];
  function resume() {
    if (context.state === "suspended") context.resume();
    if (context.state !== "suspended") {
      events.forEach(function (name) { document.removeEventListener(name, resume, true); });
    }
  }
  events.forEach(function (name) { document.addEventListener(name, resume, true); });
}

// SDL's audio calls the device's callback through the runtime's dynCall, which this Emscripten
// leaves out when nothing of its own uses it.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}
