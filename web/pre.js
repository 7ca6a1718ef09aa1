// The user data folder (save and settings) lives in the browser's IndexedDB.
// It is mounted on /user and filled from storage before main runs; the
// engine calls hopSyncUser after each atomic write to copy it back.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/user");
  FS.mount(IDBFS, {}, "/user");
  addRunDependency("hop-user-storage");
  FS.syncfs(true, function (error) {
    if (error) err("warning: cannot read the saved data: " + error);
    removeRunDependency("hop-user-storage");
  });
});

// One copy at a time; a write during a copy asks for one more after it.
// hopUserStored() resolves once everything written so far is in storage.
(function () {
  var busy = false;
  var again = false;
  var waiting = [];
  function sync() {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) err("error: cannot store the saved data: " + error);
      if (again) {
        again = false;
        sync();
      } else {
        waiting.splice(0).forEach(function (resolve) { resolve(); });
      }
    });
  }
  Module["hopSyncUser"] = sync;
  Module["hopUserStored"] = function () {
    return busy ? new Promise(function (resolve) { waiting.push(resolve); }) : Promise.resolve();
  };
})();

// A browser may refuse pointer lock (no gesture yet, a touch screen, a
// player who just pressed Escape); what it refuses must not become an
// uncaught error in the console.
(function () {
  var proto = typeof HTMLCanvasElement !== "undefined" && HTMLCanvasElement.prototype;
  if (!proto || !proto.requestPointerLock) return;
  var request = proto.requestPointerLock;
  proto.requestPointerLock = function () {
    var refused = function (error) {
      console.log("page: pointer lock refused (" + (error && error.name) + ")");
    };
    try {
      var result = request.apply(this, arguments);
      if (result && typeof result.catch === "function") result.catch(refused);
      return result;
    } catch (error) {
      refused(error);
    }
  };
})();

// Sound may only start on a gesture that counts as one: a key, a click, a
// finger lifted. The engine's audio asks to resume on the first key, mouse
// button or touch start, and a touch start does not count, which would leave
// a warning in the console and the game silent until the next key or click.
// A resume asked for too early waits here for the next gesture that counts.
(function () {
  var Context = typeof AudioContext !== "undefined" ? AudioContext : null;
  var activation = typeof navigator !== "undefined" ? navigator.userActivation : null;
  if (!Context || !activation) return;
  var resume = Context.prototype.resume;
  var waiting = new Set();
  Context.prototype.resume = function () {
    if (activation.isActive) return resume.call(this);
    waiting.add(this);
    return Promise.resolve();
  };
  ["keydown", "mouseup", "touchend", "pointerup", "click"].forEach(function (type) {
    document.addEventListener(type, function () {
      if (!activation.isActive || waiting.size === 0) return;
      waiting.forEach(function (context) {
        if (context.state === "suspended") resume.call(context);
      });
      waiting.clear();
    }, true);
  });
})();
