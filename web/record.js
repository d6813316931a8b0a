// The game in the browser's storage: the game in progress as one item, rewritten at every turn, so
// that a tab closed, reloaded, crashed or discarded goes on at the next visit; and the last finished
// games, kept for the Replays control. A browser that refuses an item loses that turn's record and
// nothing else: the game goes on, and the line under the picture says so once.
'use strict';
Module.korvel.define('record', ['controls', 'folder'], (controls, folder) => {
  const toText = folder.toText;
  const toBytes = folder.toBytes;
  const RecordItem = 'korvel-record'; // the game in progress, the record's bytes one character each
  const AsideItem = 'korvel-record-damaged'; // a record that could not go on
  const KeptItem = 'korvel-replays'; // the finished games, oldest first, as JSON
  const KeptGames = 50;
  let refused = false; // the last write was refused: said once until one is kept again

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;
    }
  }
  function refusal(error) {
    return error && (error.name === 'QuotaExceededError' || error.code === 22)
      ? "the browser's storage is full"
      : 'the browser refused to store it';
  }
  function put(item, text, what) {
    const store = storage();
    try {
      if (!store) throw new Error('no storage');
      store.setItem(item, text);
      refused = false;
      return true;
    } catch (error) {
      if (!refused)
        controls.say(
          `${what} was not saved: ${store ? refusal(error) : 'the browser keeps no storage for this page'}. The game goes on.`,
        );
      refused = true;
      return false;
    }
  }
  function remove(item) {
    const store = storage();
    if (store) store.removeItem(item);
  }

  const record = {
    store(bytes) {
      put(RecordItem, toText(bytes), "The game's record");
    },
    // The stored record's length in bytes, -1 when there is none.
    size() {
      const store = storage();
      const text = store ? store.getItem(RecordItem) : null;
      return text === null ? -1 : text.length;
    },
    load() {
      return toBytes(storage().getItem(RecordItem));
    },
    setAside(bytes) {
      remove(RecordItem);
      put(AsideItem, toText(bytes), 'The record that could not go on');
    },
    // A game ended: its record joins the kept ones, the oldest beyond the fifty leaving.
    finished(bytes, summary) {
      remove(RecordItem);
      const games = record.kept();
      games.push(Object.assign({}, summary, {record: btoa(toText(bytes))}));
      while (games.length > KeptGames) games.shift();
      // A full storage makes room by letting the oldest games go first.
      for (;;) {
        const store = storage();
        try {
          if (!store) return;
          store.setItem(KeptItem, JSON.stringify(games));
          return;
        } catch (error) {
          if (games.length <= 1) {
            controls.say(`The finished game was not kept for Replays: ${refusal(error)}.`);
            return;
          }
          games.shift();
        }
      }
    },
    // The kept games, oldest first: {date, difficulty, outcome (1 won, 2 lost, 3 quit), score, record}
    // with the record's bytes in base64.
    kept() {
      const store = storage();
      try {
        const games = JSON.parse((store && store.getItem(KeptItem)) || '[]');
        return Array.isArray(games) ? games : [];
      } catch (error) {
        return [];
      }
    },
    toBytes,
    toText,
  };
  return record;
});
