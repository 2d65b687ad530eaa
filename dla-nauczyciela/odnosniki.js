// Served beside the page (in its site's dla-nauczyciela/), a sheet's links
// open the page it came with; printed, or opened from a disk, they keep the
// address the QR codes give.
'use strict';
if (location.protocol === 'http:' || location.protocol === 'https:') {
    for (const a of document.querySelectorAll('a[data-widok]')) {
        a.href = new URL(`../#${a.dataset.widok}`, location.href).href;
    }
}
