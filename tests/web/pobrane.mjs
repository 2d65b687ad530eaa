// Downloads of a page into a folder, each waited for by the browser's word
// that it has completed: an encode on a busy machine takes as long as it
// takes, and a file is never read half written.

import { join } from 'node:path';

export async function pobrane(p, folder) {
  const cdp = await p.createCDPSession();
  const nazwy = new Map();
  const ukonczone = new Map();
  const czekajace = new Map();
  cdp.on('Browser.downloadWillBegin', (e) => nazwy.set(e.guid, e.suggestedFilename));
  cdp.on('Browser.downloadProgress', (e) => {
    if (e.state !== 'completed') return;
    const nazwa = nazwy.get(e.guid);
    const czeka = czekajace.get(nazwa);
    if (czeka) {
      czekajace.delete(nazwa);
      czeka();
    } else {
      ukonczone.set(nazwa, (ukonczone.get(nazwa) ?? 0) + 1);
    }
  });
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  // The file's path once a download of that name has completed.
  return async (nazwa) => {
    const juz = ukonczone.get(nazwa) ?? 0;
    if (juz > 0) {
      ukonczone.set(nazwa, juz - 1);
    } else {
      await new Promise((r) => czekajace.set(nazwa, r));
    }
    return join(folder, nazwa);
  };
}
