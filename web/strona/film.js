// The loop as a WebM video with VP9, for slides: the core's frames, encoded
// by the browser's own VideoEncoder (WebCodecs) and put in their container by
// webm-muxer. The browser encodes VP9 in its profile 0 only, 4:2:0: there is
// no lossless mode, nor the desktop's 4:4:4.

import { Muxer, ArrayBufferTarget } from './webm-muxer.js';
import { KLATEK_FILMU_NA_SEKUNDE } from './fala.js';
import { doTlumaczenia } from './jezyk.js';

const KODEK = 'vp09.00.10.08';
// Bits a second for the picture at x1: the browser's encoder runs at its
// real-time speed, where a quantiser held fixed never goes below 1.5 MB for
// ten seconds at x1; at this rate the lines' luma keeps about 41.5 dB, 39.5
// in the loop's busiest frame, and ten seconds stay under 1 MB. A larger picture takes its pixels' ratio to the
// power 0.75: its lines grow longer, not as much wider; at that its luma
// keeps 47 to 50 dB, about 40 in its worst frame.
const BITOW_NA_SEKUNDE = 1350000;
const PIKSELI_X1 = 560 * 440;
const MIKROSEKUND_NA_KLATKE = 1e6 / KLATEK_FILMU_NA_SEKUNDE;
// BT.709 in broadcast range, as the core's planes are.
const KOLORY = { primaries: 'bt709', transfer: 'bt709', matrix: 'bt709', fullRange: false };

// Thin lines and text on a flat ground: coded as a screen's content.
const ustawienia = (szerokosc, wysokosc) => ({
  codec: KODEK, width: szerokosc, height: wysokosc, framerate: KLATEK_FILMU_NA_SEKUNDE,
  bitrateMode: 'variable', bitrate: Math.round(BITOW_NA_SEKUNDE * ((szerokosc * wysokosc) / PIKSELI_X1) ** 0.75),
  contentHint: 'text', latencyMode: 'quality',
});

// Why this browser can't make the video, in Polish; '' when it can.
export async function czemuNieMozna() {
  if (typeof VideoEncoder === 'undefined' || typeof VideoFrame === 'undefined') {
    return doTlumaczenia('Ta przeglądarka nie zapisuje filmów: nie ma w niej WebCodecs.');
  }
  try {
    const { supported } = await VideoEncoder.isConfigSupported(ustawienia(560, 440));
    if (supported) return '';
  } catch {
    // Refused as unsupported.
  }
  return doTlumaczenia('Ta przeglądarka nie zapisuje filmów: nie koduje VP9.');
}

// The frames of klatki encoded and put in a WebM file; dalej(done, all)
// answers whether to go on. The file's bytes, or null when it did not.
export async function zakoduj(klatki, dalej = () => true) {
  let muxer = null;
  let blad = null;
  const koder = new VideoEncoder({
    output: (kawalek, opis) => muxer.addVideoChunk(kawalek, opis),
    error: (e) => { blad = e; },
  });
  try {
    for (let i = 0; i < klatki.krokow; ++i) {
      const k = klatki.nastepna();
      if (!muxer) {
        muxer = new Muxer({
          target: new ArrayBufferTarget(),
          video: { codec: 'V_VP9', width: k.szerokosc, height: k.wysokosc, frameRate: KLATEK_FILMU_NA_SEKUNDE },
        });
        koder.configure(ustawienia(k.szerokosc, k.wysokosc));
      }
      const ramka = new VideoFrame(k.dane, {
        format: 'I420', codedWidth: k.szerokosc, codedHeight: k.wysokosc,
        timestamp: i * MIKROSEKUND_NA_KLATKE, duration: MIKROSEKUND_NA_KLATKE, colorSpace: KOLORY,
      });
      koder.encode(ramka, { keyFrame: k.poczatekPetli });
      ramka.close();
      // A few frames ahead of the encoder at most, the page answering between.
      while (koder.encodeQueueSize > 2 && !blad) {
        await new Promise((r) => { koder.addEventListener('dequeue', r, { once: true }); });
      }
      if (blad) throw blad;
      if (!dalej(i + 1, klatki.krokow)) return null;
    }
    await koder.flush();
    if (blad) throw blad;
    // Cancelled while the encoder finished its last frames.
    if (!dalej(klatki.krokow, klatki.krokow)) return null;
    muxer.finalize();
    return new Uint8Array(muxer.target.buffer);
  } finally {
    if (koder.state !== 'closed') koder.close();
  }
}

// About how many bytes the whole video will take, from its first frames
// encoded twice over, as the desktop estimates it: the first, a key frame,
// and the changes that follow it. klatki(n) gives the first n frames.
export async function szacowanyRozmiar(klatki, wszystkich) {
  const bajtow = async (n) => {
    const k = klatki(n);
    try {
      return (await zakoduj(k)).length;
    } finally {
      k.usun();
    }
  };
  const probek = 12;
  if (wszystkich <= 2 * probek) return bajtow(wszystkich);
  const pierwsze = await bajtow(probek);
  const dalsze = await bajtow(2 * probek);
  return pierwsze + (Math.max(0, dalsze - pierwsze) / probek) * (wszystkich - probek);
}
