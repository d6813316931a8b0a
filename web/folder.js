// The game's folder in the browser's storage. The program sees an ordinary folder (Emscripten's memory
// file system); every file it writes whole is stored here the moment it is put in place, as one item
// of the page's localStorage, so a save is complete when it returns and a reload at any moment finds
// the old file or the new one. Storage that refuses the item makes the save a failed one and puts the
// old file back. Files come in through "Import" and go out through "Download".
'use strict';
Module.korvel.define('folder', [], () => {
  const Prefix = 'korvel:'; // storage items are named Prefix + the file's full path
  let folderPath = '/korvel';
  let nameCharacters = null; // what a name typed in the game can hold, from the program at the start
  // The program's lock beside the score file, and never a score file: not imported, not offered.
  const LockName = 'KORVEL.SCO.LOCK';
  // F8 and F9 take a name from column 61 to the end of the row; a name with a comma is typed in quotes.
  const LongestTypedName = 20;
  const LargestFile = 1024 * 1024;

  // localStorage holds text: each byte is one character 0-255.
  function toText(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }
  function toBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }
  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null; // storage switched off for this site
    }
  }
  function fullPath(path) {
    return PATH.normalize(path.startsWith('/') ? path : FS.cwd() + '/' + path);
  }
  function writeFile(path, bytes) {
    FS.mkdirTree(PATH.dirname(path));
    FS.writeFile(path, bytes);
  }
  function isLock(name) {
    return name.toUpperCase() === LockName;
  }
  // Why the browser would not store an item.
  function refusal(error) {
    if (error && (error.name === 'QuotaExceededError' || error.code === 22)) {
      return (
        "the browser's storage is full: download your files, then clear this site's data in the " +
        'browser and import the ones to keep'
      );
    }
    return 'the browser refused to store it';
  }
  // The name the game would write for a file of this name, with suffix put before the extension: the
  // characters a name typed in the game can hold (no double quote: a quoted name ends there), no
  // blank at either end, not starting with a dot (the program's temporaries do), no longer than the
  // F8 and F9 entries take, the extension kept where the base name is shortened.
  function gameName(name, suffix) {
    const text = [...name]
      .filter((character) => nameCharacters.has(character) && character !== '"')
      .join('')
      .trim();
    const dot = text.lastIndexOf('.');
    let base = (dot >= 0 ? text.slice(0, dot) : text).replace(/^[. ]+/, '');
    let extension = dot >= 0 ? text.slice(dot) : '';
    if (base === '') base = 'IMPORT';
    const room = (text.includes(',') ? LongestTypedName - 2 : LongestTypedName) - suffix.length;
    if (extension.length > room - 1) extension = extension.slice(0, room - 1);
    base = base.slice(0, room - extension.length);
    if (extension === '') base = base.trimEnd();
    return base + suffix + extension;
  }
  function taken(name, store) {
    const path = folderPath + '/' + name;
    return store.getItem(Prefix + path) !== null || FS.analyzePath(path).exists;
  }

  const folder = {
    toText,
    toBytes,
    refusal: null, // why the browser refused the last file it did not keep
    // Fills the folder from the browser's storage; characters: those a name typed in the game can hold.
    restore(path, characters) {
      folderPath = path;
      nameCharacters = new Set(characters);
      FS.mkdirTree(path);
      const store = storage();
      if (!store) return;
      for (let i = 0; i < store.length; ++i) {
        const key = store.key(i);
        if (!key || !key.startsWith(Prefix) || isLock(PATH.basename(key))) continue;
        try {
          writeFile(key.slice(Prefix.length), toBytes(store.getItem(key)));
        } catch (error) {
          // A name this file system cannot hold is passed over; the rest of the folder comes back.
        }
      }
    },
    // Stores a file the program has just put in place; false when the browser refuses it.
    keep(path) {
      const file = fullPath(path);
      const store = storage();
      let kept = false;
      folder.refusal = store ? null : 'the browser keeps no storage for this page';
      if (store) {
        try {
          store.setItem(Prefix + file, toText(FS.readFile(file)));
          kept = true;
        } catch (error) {
          folder.refusal = refusal(error);
        }
      }
      if (!kept) {
        // The folder shows what the storage holds: the file as it was before this save.
        const old = store ? store.getItem(Prefix + file) : null;
        try {
          if (old !== null) writeFile(file, toBytes(old));
          else FS.unlink(file);
        } catch (error) {}
      }
      return kept;
    },
    // The files of the folder a player may take away: those kept in the storage (score files, exports,
    // backups, imports), not the program's lock file or a save's temporary file.
    names() {
      const store = storage();
      const names = [];
      for (let i = 0; store && i < store.length; ++i) {
        const key = store.key(i);
        const prefix = Prefix + folderPath + '/';
        if (!key || !key.startsWith(prefix) || key.slice(prefix.length).includes('/')) continue;
        const name = key.slice(prefix.length);
        if (isLock(name) || name.startsWith('.')) continue;
        try {
          if (FS.isFile(FS.stat(folderPath + '/' + name).mode)) names.push(name);
        } catch (error) {}
      }
      return names.sort();
    },
    read(name) {
      return FS.readFile(folderPath + '/' + name);
    },
    // The name of a file given with folders (as some browsers give it): its last part.
    baseName(name) {
      return name.replace(/^.*[\\/]/, '');
    },
    // Puts a file from the computer into the folder under a name of its own, beside every file there:
    // {name} as stored, or {refused} saying why not.
    put(name, bytes) {
      if (!nameCharacters) return {refused: 'the game has not started in this tab yet'};
      const store = storage();
      if (!store) return {refused: 'the browser keeps no storage for this page'};
      if (bytes.length > LargestFile) return {refused: 'it is larger than the 1 MB a score file can be'};
      const wanted = folder.baseName(name);
      if (isLock(gameName(wanted, ''))) return {refused: "KORVEL.SCO.lock is the game's lock, not a score file"};
      let stored = gameName(wanted, '');
      for (let number = 1; taken(stored, store); ++number) stored = gameName(wanted, String(number));
      try {
        store.setItem(Prefix + folderPath + '/' + stored, toText(bytes));
      } catch (error) {
        return {refused: refusal(error)};
      }
      writeFile(folderPath + '/' + stored, bytes);
      return {name: stored};
    },
  };
  return folder;
});
