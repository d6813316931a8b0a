// The game's folder in the browser's storage. The program sees an ordinary folder (Emscripten's memory
// file system); every file it writes whole is stored here the moment it is put in place, as one item
// of the page's localStorage, so a save is complete when it returns and a reload at any moment finds
// the old file or the new one. Storage that refuses the item makes the save a failed one and puts the
// old file back. Files come in through "Import" and go out through "Download".
'use strict';
Module.korvel.define('folder', [], () => {
  const Prefix = 'korvel:'; // storage items are named Prefix + the file's full path
  let folderPath = '/korvel';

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

  const folder = {
    // Fills the folder from the browser's storage.
    restore(path) {
      folderPath = path;
      FS.mkdirTree(path);
      const store = storage();
      if (!store) return;
      for (let i = 0; i < store.length; ++i) {
        const key = store.key(i);
        if (!key || !key.startsWith(Prefix)) continue;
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
      if (store) {
        try {
          store.setItem(Prefix + file, toText(FS.readFile(file)));
          kept = true;
        } catch (error) {
          kept = false;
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
        try {
          if (FS.isFile(FS.stat(folderPath + '/' + name).mode)) names.push(name);
        } catch (error) {}
      }
      return names.sort();
    },
    read(name) {
      return FS.readFile(folderPath + '/' + name);
    },
    // Puts a file from the computer into the folder under its own name; the reason when it cannot.
    put(name, bytes) {
      const base = name.replace(/^.*[\\/]/, '');
      if (base === '' || base.startsWith('.')) return 'a file needs a name that does not start with a dot';
      const file = folderPath + '/' + base;
      const store = storage();
      try {
        if (!store) throw new Error('no storage');
        store.setItem(Prefix + file, toText(bytes));
      } catch (error) {
        return 'the browser refused to store it';
      }
      writeFile(file, bytes);
      return null;
    },
  };
  return folder;
});
