<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>orvensa</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Od początku</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Wartości: pokazane</source>
        <translation>Values: shown</translation>
    </message>
    <message>
        <source>Wartości: ukryte</source>
        <translation>Values: hidden</translation>
    </message>
    <message>
        <source>Długość fali %1, amplituda %2, perspektywa %3°, obrót wokół osi z %4°.</source>
        <translation>Wavelength %1, amplitude %2, perspective %3°, rotation about the z axis %4°.</translation>
    </message>
    <message>
        <source>Fala w ruchu.</source>
        <translation>The wave is moving.</translation>
    </message>
    <message>
        <source>Fala zatrzymana.</source>
        <translation>The wave is paused.</translation>
    </message>
    <message>
        <source>Wartości:</source>
        <translation>Values:</translation>
    </message>
    <message>
        <source>długości w jednostkach modelu (j.), tych samych co na suwakach.</source>
        <translation>lengths in the model&apos;s units (j.), the same as on the sliders.</translation>
    </message>
    <message>
        <source>Obrót wokół osi &apos;z&apos;</source>
        <translation>Rotation about &apos;z&apos;</translation>
    </message>
    <message>
        <source>Perspektywa</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Długość fali λ</source>
        <translation>Wavelength λ</translation>
    </message>
    <message>
        <source> j.</source>
        <translation> u.</translation>
    </message>
    <message>
        <source>Amplituda</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Normalne</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Wolniej (×½)</source>
        <translation>Slower (×½)</translation>
    </message>
    <message>
        <source>Powoli (×¼)</source>
        <translation>Slow (×¼)</translation>
    </message>
    <message>
        <source>Stały okres (jak w modelu)</source>
        <translation>Fixed period (as in the model)</translation>
    </message>
    <message>
        <source>Stała prędkość (jak w próżni)</source>
        <translation>Constant speed (as in a vacuum)</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>start albo pauza</source>
        <translation>start or pause</translation>
    </message>
    <message>
        <source>następna klatka (w pauzie)</source>
        <translation>next frame (while paused)</translation>
    </message>
    <message>
        <source>poprzednia klatka (w pauzie)</source>
        <translation>previous frame (while paused)</translation>
    </message>
    <message>
        <source>od początku</source>
        <translation>from the start</translation>
    </message>
    <message>
        <source>wartości na obrazie: λ, T, f, v, t, A</source>
        <translation>values on the picture: λ, T, f, v, t, A</translation>
    </message>
    <message>
        <source>pełny ekran; Esc go kończy</source>
        <translation>full screen; Esc leaves it</translation>
    </message>
    <message>
        <source>opis programu</source>
        <translation>about the animation</translation>
    </message>
    <message>
        <source>kopiuj obraz</source>
        <translation>copy the picture</translation>
    </message>
    <message>
        <source>kopiuj widok (ustawienia jako tekst)</source>
        <translation>copy the view (the settings as text)</translation>
    </message>
    <message>
        <source>kopiuj odnośnik do tego widoku</source>
        <translation>copy a link to this view</translation>
    </message>
    <message>
        <source>zapisz obraz</source>
        <translation>save the picture</translation>
    </message>
    <message>
        <source>menu obrazu</source>
        <translation>the picture&apos;s menu</translation>
    </message>
    <message>
        <source>Alt, F10</source>
        <translation>Alt, F10</translation>
    </message>
    <message>
        <source>pasek menu</source>
        <translation>the menu bar</translation>
    </message>
    <message>
        <source>zamknij okno</source>
        <translation>close the window</translation>
    </message>
    <message>
        <source>Strzałki, Page Up, Page Down, Home, End</source>
        <translation>Arrows, Page Up, Page Down, Home, End</translation>
    </message>
    <message>
        <source>suwak, który ma fokus</source>
        <translation>the slider that has the focus</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>następna albo poprzednia kontrolka</source>
        <translation>next or previous control</translation>
    </message>
    <message>
        <source>Przeciąganie po obrazie</source>
        <translation>Dragging on the picture</translation>
    </message>
    <message>
        <source>obrót (w poziomie) i perspektywa (w pionie)</source>
        <translation>rotation (across) and perspective (up and down)</translation>
    </message>
    <message>
        <source>Prawy przycisk myszy na obrazie</source>
        <translation>Right mouse button on the picture</translation>
    </message>
    <message>
        <source>Długie dotknięcie obrazu</source>
        <translation>A long touch on the picture</translation>
    </message>
    <message>
        <source>Przyciski pod obrazem</source>
        <translation>The buttons under the picture</translation>
    </message>
    <message>
        <source>start/pauza, klatka wstecz i naprzód, pełny ekran, menu</source>
        <translation>start/pause, frame back and forward, full screen, menu</translation>
    </message>
    <message>
        <source>%1 musi być liczbą całkowitą od %2 do %3, a jest %4</source>
        <translation>%1 must be a whole number from %2 to %3, but it is %4</translation>
    </message>
    <message>
        <source>widok jest pusty</source>
        <translation>the view is empty</translation>
    </message>
    <message>
        <source>widok jest za długi (%1 znaków, najwyżej %2)</source>
        <translation>the view is too long (%1 characters, at most %2)</translation>
    </message>
    <message>
        <source>widok nie może zawierać kodów „%”; klucze i wartości to litery i cyfry</source>
        <translation>the view may not hold “%” codes; keys and values are letters and digits</translation>
    </message>
    <message>
        <source>widok ma pusty klucz (dwa „&amp;” obok siebie albo „&amp;” na brzegu)</source>
        <translation>the view has an empty key (two “&amp;” side by side, or an “&amp;” at an end)</translation>
    </message>
    <message>
        <source>nieznany klucz %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>klucz %1 podano więcej niż raz</source>
        <translation>the key %1 is given more than once</translation>
    </message>
    <message>
        <source>klucz %1 nie przyjmuje wartości</source>
        <translation>the key %1 takes no value</translation>
    </message>
    <message>
        <source>klucz %1 wymaga wartości po „=”</source>
        <translation>the key %1 needs a value after “=”</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>About the animation</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kopiuj obraz</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Kopiuj widok</source>
        <translation>Copy view</translation>
    </message>
    <message>
        <source>Kopiuj odnośnik</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Zapisz obraz…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Zapisz animację…</source>
        <translation>Save animation…</translation>
    </message>
    <message>
        <source>Rozmiar zapisu</source>
        <translation>Size of copies and files</translation>
    </message>
    <message>
        <source>Następna klatka</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Poprzednia klatka</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Prędkość fali</source>
        <translation>Wave speed</translation>
    </message>
    <message>
        <source>Wartości</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Skróty klawiszowe…</source>
        <translation>Keyboard shortcuts…</translation>
    </message>
    <message>
        <source>Start/Pauza</source>
        <translation>Start/Pause</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Menu obrazu</source>
        <translation>Picture&apos;s menu</translation>
    </message>
    <message>
        <source>Animacja przedstawia spolaryzowaną liniowo falę </source>
        <translation>The animation shows a linearly polarised electromagnetic </translation>
    </message>
    <message>
        <source>elektromagnetyczną rozchodzącą się w kierunku Y. </source>
        <translation>wave travelling in the Y direction. </translation>
    </message>
    <message>
        <source>Wektory pola elektrycznego </source>
        <translation>The vectors of the electric field </translation>
    </message>
    <message>
        <source>, są równoległe do osi Z, a wektory pola magnetycznego </source>
        <translation> are parallel to the Z axis, and the vectors of the magnetic field </translation>
    </message>
    <message>
        <source>, do osi X. </source>
        <translation> to the X axis. </translation>
    </message>
    <message>
        <source>W programie, za pomocą odpowiednich </source>
        <translation>With the </translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation>sliders </translation>
    </message>
    <message>
        <source>można zmieniać długość fali i amplitudę pól. </source>
        <translation>you can change the wavelength and the amplitude of the fields. </translation>
    </message>
    <message>
        <source>Można też zmieniać perspektywę (kąt widzenia) oraz obracać </source>
        <translation>You can also change the perspective (the viewing angle) and rotate </translation>
    </message>
    <message>
        <source>rysunek, tak aby lepiej zaobserwować rozchodzącą się falę.</source>
        <translation>the drawing, to see better how the wave travels.</translation>
    </message>
    <message>
        <source>Więcej na temat fal elektromagnetycznych </source>
        <translation>You can learn more about electromagnetic waves </translation>
    </message>
    <message>
        <source>możesz dowiedzieć się z Temvira (Wykłady 27 - 31) </source>
        <translation>from Temvira (Lectures 27 - 31) </translation>
    </message>
    <message>
        <source>dostępnych na stronie internetowej </source>
        <translation>available on the website </translation>
    </message>
    <message>
        <source>Orvensa jest programem darmowym (freeware).</source>
        <translation>Orvensa is free software (freeware).</translation>
    </message>
    <message>
        <source>Możesz go bezpłatnie używać, kopiować i rozdawać</source>
        <translation>You may use, copy and give it away free of charge</translation>
    </message>
    <message>
        <source>innym osobom: w szkole, na uczelni i w domu.</source>
        <translation>to others: at school, at university and at home.</translation>
    </message>
    <message>
        <source>Nie wolno go sprzedawać ani dołączać do płatnych</source>
        <translation>It may not be sold or included in paid</translation>
    </message>
    <message>
        <source>wydawnictw bez zgody autorów.</source>
        <translation>publications without the authors&apos; consent.</translation>
    </message>
    <message>
        <source>Program udostępniamy w takim stanie, w jakim jest,</source>
        <translation>The program is provided as it is,</translation>
    </message>
    <message>
        <source>bez żadnej gwarancji. Autorzy nie odpowiadają</source>
        <translation>without any warranty. The authors are not liable</translation>
    </message>
    <message>
        <source>za szkody wynikłe z jego używania.</source>
        <translation>for any damage resulting from its use.</translation>
    </message>
    <message>
        <source>Uwagi i propozycje zmian przyjmiemy z wdzięcznością.</source>
        <translation>We will gratefully accept comments and suggestions.</translation>
    </message>
    <message>
        <source>Miłej nauki fizyki!</source>
        <translation>Enjoy learning physics!</translation>
    </message>
    <message>
        <source>nie można otworzyć okna, bo nie ma dostępnego ekranu (sprawdź zmienną DISPLAY).</source>
        <translation>cannot open the window, because no display is available (check the DISPLAY variable).</translation>
    </message>
    <message>
        <source>Użycie: orvensa [-h|--help] [-v|--version] [--widok WIDOK] [--jezyk pl|en|uk] [opcje Qt]</source>
        <translation>Usage: orvensa [-h|--help] [-v|--version] [--widok VIEW] [--jezyk pl|en|uk] [Qt options]</translation>
    </message>
    <message>
        <source>opcję %1 podano więcej niż raz</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>nieoczekiwany argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>błędny widok: %1</source>
        <translation>bad view: %1</translation>
    </message>
    <message>
        <source>opcja %1 przyjmuje pl, en albo uk</source>
        <translation>option %1 takes pl, en or uk</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>około %1 MB</source>
        <translation>about %1 MB</translation>
    </message>
    <message>
        <source>około %1 kB</source>
        <translation>about %1 kB</translation>
    </message>
    <message>
        <source>okresy fali: %1, klatki: %2, co druga (12,5 na sekundę), %3</source>
        <translation>wave periods: %1, frames: %2, every second one (12.5 a second), %3</translation>
    </message>
    <message>
        <source>okresy fali: %1, klatki: %2, wszystkie (25 na sekundę), %3</source>
        <translation>wave periods: %1, frames: %2, every one (25 a second), %3</translation>
    </message>
    <message>
        <source>Wszystkie (25 na sekundę)</source>
        <translation>All (25 a second)</translation>
    </message>
    <message>
        <source>Co druga (12,5 na sekundę)</source>
        <translation>Every second one (12.5 a second)</translation>
    </message>
    <message>
        <source>Klatki animacji</source>
        <translation>Animation frames</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Jednostki: %1</source>
        <translation>Units: %1</translation>
    </message>
    <message>
        <source>jednostka modelu (j.) to %1; fala biegnie z prędkością światła c.</source>
        <translation>the model&apos;s unit (u.) is %1; the wave travels at the speed of light c.</translation>
    </message>
    <message>
        <source>Jednostki modelu</source>
        <translation>Model units</translation>
    </message>
    <message>
        <source>Fale radiowe (1 j. = 1 cm)</source>
        <translation>Radio waves (1 u. = 1 cm)</translation>
    </message>
    <message>
        <source>Mikrofale (1 j. = 0,5 mm)</source>
        <translation>Microwaves (1 u. = 0.5 mm)</translation>
    </message>
    <message>
        <source>Podczerwień (1 j. = 40 nm)</source>
        <translation>Infrared (1 u. = 40 nm)</translation>
    </message>
    <message>
        <source>Światło (1 j. = 1,6 nm)</source>
        <translation>Light (1 u. = 1.6 nm)</translation>
    </message>
    <message>
        <source>Promieniowanie X (1 j. = 1 pm)</source>
        <translation>X-rays (1 u. = 1 pm)</translation>
    </message>
    <message>
        <source>Jednostki</source>
        <translation>Units</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source> GHz</source>
        <translation> GHz</translation>
    </message>
    <message>
        <source> THz</source>
        <translation> THz</translation>
    </message>
    <message>
        <source> PHz</source>
        <translation> PHz</translation>
    </message>
    <message>
        <source> EHz</source>
        <translation> EHz</translation>
    </message>
    <message>
        <source> as</source>
        <translation> as</translation>
    </message>
    <message>
        <source> fs</source>
        <translation> fs</translation>
    </message>
    <message>
        <source> ps</source>
        <translation> ps</translation>
    </message>
    <message>
        <source> ns</source>
        <translation> ns</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> µs</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> nm</source>
        <translation> nm</translation>
    </message>
    <message>
        <source> µm</source>
        <translation> µm</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>zwolnione %1 razy</source>
        <translation>slowed down %1 times</translation>
    </message>
    <message>
        <source>E₀ ≙ %1, B₀ = E₀/c ≙ %2</source>
        <translation>E₀ ≙ %1, B₀ = E₀/c ≙ %2</translation>
    </message>
    <message>
        <source>fale radiowe (UKF)</source>
        <translation>radio waves (VHF)</translation>
    </message>
    <message>
        <source>mikrofale</source>
        <translation>microwaves</translation>
    </message>
    <message>
        <source>podczerwień</source>
        <translation>infrared</translation>
    </message>
    <message>
        <source>promieniowanie X</source>
        <translation>X-rays</translation>
    </message>
    <message>
        <source>ultrafiolet</source>
        <translation>ultraviolet</translation>
    </message>
    <message>
        <source>światło fioletowe</source>
        <translation>violet light</translation>
    </message>
    <message>
        <source>światło niebieskie</source>
        <translation>blue light</translation>
    </message>
    <message>
        <source>światło zielone</source>
        <translation>green light</translation>
    </message>
    <message>
        <source>światło żółte</source>
        <translation>yellow light</translation>
    </message>
    <message>
        <source>światło pomarańczowe</source>
        <translation>orange light</translation>
    </message>
    <message>
        <source>światło czerwone</source>
        <translation>red light</translation>
    </message>
    <message>
        <source>„predkosc=okres” nie pasuje do jednostek rzeczywistych: ta fala biegnie z prędkością światła</source>
        <translation>“predkosc=okres” does not go with real units: this wave travels at the speed of light</translation>
    </message>
    <message>
        <source> j./s</source>
        <translation> u./s</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source>Zapisz dane…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Linijka: pokazana</source>
        <translation>Scale: shown</translation>
    </message>
    <message>
        <source>Linijka: ukryta</source>
        <translation>Scale: hidden</translation>
    </message>
    <message>
        <source>Grzbiet fali: zaznaczony</source>
        <translation>Crest: marked</translation>
    </message>
    <message>
        <source>Grzbiet fali: bez zaznaczenia</source>
        <translation>Crest: not marked</translation>
    </message>
    <message>
        <source>Linijka</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>linijka wzdłuż osi fali</source>
        <translation>a scale along the wave&apos;s axis</translation>
    </message>
    <message>
        <source>Grzbiet fali</source>
        <translation>Crest</translation>
    </message>
    <message>
        <source>zaznaczony grzbiet pola E</source>
        <translation>a crest of E marked</translation>
    </message>
    <message>
        <source>Sonda: wyłączona</source>
        <translation>Probe: off</translation>
    </message>
    <message>
        <source>Sonda: y = %1</source>
        <translation>Probe: y = %1</translation>
    </message>
    <message>
        <source>Sonda i wykres</source>
        <translation>Probe and graph</translation>
    </message>
    <message>
        <source>sonda na osi i wykres E i B w czasie</source>
        <translation>a probe on the axis and a graph of E and B in time</translation>
    </message>
    <message>
        <source>Sonda wstecz</source>
        <translation>Probe back</translation>
    </message>
    <message>
        <source>sonda wstecz wzdłuż osi</source>
        <translation>the probe back along the axis</translation>
    </message>
    <message>
        <source>Sonda naprzód</source>
        <translation>Probe forward</translation>
    </message>
    <message>
        <source>sonda naprzód wzdłuż osi</source>
        <translation>the probe forward along the axis</translation>
    </message>
    <message>
        <source>Położenie sondy</source>
        <translation>Probe&apos;s position</translation>
    </message>
    <message>
        <source>E i B w y = %1</source>
        <translation>E and B at y = %1</translation>
    </message>
    <message>
        <source>Wzdłuż osi fali linijka z podziałką co %1.</source>
        <translation>Along the wave&apos;s axis, a scale marked every %1.</translation>
    </message>
    <message>
        <source>Jeden grzbiet pola E jest zaznaczony.</source>
        <translation>One crest of E is marked.</translation>
    </message>
    <message>
        <source>Sonda w y = %1; pod obrazem wykres E i B w tym miejscu przez jeden okres.</source>
        <translation>A probe at y = %1; below the picture, a graph of E and B there over one period.</translation>
    </message>
    <message>
        <source>Przepływ energii: pokazany</source>
        <translation>Energy flow: shown</translation>
    </message>
    <message>
        <source>Przepływ energii: ukryty</source>
        <translation>Energy flow: hidden</translation>
    </message>
    <message>
        <source>Polaryzacja: %1</source>
        <translation>Polarisation: %1</translation>
    </message>
    <message>
        <source>Fala: %1</source>
        <translation>Wave: %1</translation>
    </message>
    <message>
        <source>Polaryzacja: %1.</source>
        <translation>Polarisation: %1.</translation>
    </message>
    <message>
        <source>Fala stojąca: odbita od lustra w y = 225 j., E ma przy nim węzeł, a B strzałkę.</source>
        <translation>A standing wave: reflected by a mirror at y = 225 u., E has a node there and B an antinode.</translation>
    </message>
    <message>
        <source>Fioletowe strzałki wzdłuż osi: przepływ energii, wektor Poyntinga S.</source>
        <translation>Violet arrows along the axis: the flow of energy, the Poynting vector S.</translation>
    </message>
    <message>
        <source>Liniowa pionowa</source>
        <translation>Linear, vertical</translation>
    </message>
    <message>
        <source>Liniowa pozioma</source>
        <translation>Linear, horizontal</translation>
    </message>
    <message>
        <source>Liniowa skośna (45°)</source>
        <translation>Linear, oblique (45°)</translation>
    </message>
    <message>
        <source>Kołowa prawoskrętna</source>
        <translation>Circular, right-handed</translation>
    </message>
    <message>
        <source>Kołowa lewoskrętna</source>
        <translation>Circular, left-handed</translation>
    </message>
    <message>
        <source>Eliptyczna prawoskrętna</source>
        <translation>Elliptical, right-handed</translation>
    </message>
    <message>
        <source>Biegnąca</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Stojąca (lustro w y = 225 j.)</source>
        <translation>Standing (a mirror at y = 225 u.)</translation>
    </message>
    <message>
        <source>Polaryzacja</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Rodzaj fali</source>
        <translation>Kind of wave</translation>
    </message>
    <message>
        <source>Przepływ energii</source>
        <translation>Energy flow</translation>
    </message>
    <message>
        <source>przepływ energii: wektor Poyntinga S = E × B / μ₀</source>
        <translation>the flow of energy: the Poynting vector S = E × B / μ₀</translation>
    </message>
    <message>
        <source>Polaryzację wybiera się w menu obrazu. Liniowa pionowa: </source>
        <translation>The polarisation is chosen in the picture&apos;s menu. Linear, vertical: </translation>
    </message>
    <message>
        <source> wzdłuż osi Z; liniowa pozioma: wzdłuż osi X; liniowa skośna: wzdłuż prostej pod kątem 45° między osiami X i Z.</source>
        <translation> along the Z axis; linear, horizontal: along the X axis; linear, oblique: along the line at 45° between the X and Z axes.</translation>
    </message>
    <message>
        <source>Kołowa prawoskrętna: długość wektora E jest stała, a obraca się on zgodnie z ruchem wskazówek zegara dla obserwatora, do którego fala nadbiega (tak jak w podręcznikach optyki); kołowa lewoskrętna: w przeciwną stronę. Eliptyczna prawoskrętna: składowa X ma połowę amplitudy składowej Z i jest przesunięta o ćwierć okresu; obraca się jak kołowa prawoskrętna.</source>
        <translation>Circular, right-handed: the vector E keeps its length and turns clockwise for an observer the wave comes towards (as optics textbooks define it); circular, left-handed: the other way. Elliptical, right-handed: the X component has half the amplitude of the Z component and is a quarter period behind it; it turns as the right-handed circular one does.</translation>
    </message>
    <message>
        <source> to wektor E obrócony o 90° wokół kierunku biegu fali, tak że E × B wskazuje kierunek Y.</source>
        <translation> is the vector E turned by 90° about the direction of travel, so that E × B points along Y.</translation>
    </message>
    <message>
        <source>Fala stojąca (menu „Rodzaj fali”): fala odbija się od idealnego przewodnika (lustra) w y = 225 j. Pole E ma przy lustrze węzeł, a pole B strzałkę; są przesunięte o ćwierć okresu i o ćwierć długości fali. Suma fali i odbitej jest rysowana z amplitudą ustawioną suwakiem.</source>
        <translation>A standing wave (the “Kind of wave” menu): the wave is reflected by a perfect conductor (a mirror) at y = 225 u. The field E has a node at the mirror and the field B an antinode; they are a quarter period and a quarter wavelength apart. The sum of the wave and its reflection is drawn at the amplitude the slider sets.</translation>
    </message>
    <message>
        <source>⟨S⟩ / S maks. = %1</source>
        <translation>⟨S⟩ / S max = %1</translation>
    </message>
    <message>
        <source>%1 musi być jednym z: %2, a jest %3</source>
        <translation>%1 must be one of: %2, but it is %3</translation>
    </message>
    <message>
        <source>Użycie: orvensa [OPCJA]...
Animacja fali elektromagnetycznej.

  -h, --help     wypisuje tę pomoc i kończy działanie
  -v, --version  wypisuje wersję programu i kończy działanie
      --widok W  otwiera widok taki jak w odnośniku strony, np.
                 &apos;katz=417&amp;katp=23&amp;lambda=333&amp;amp=127&amp;takt=13&amp;pauza&apos;;
                 klucze: %1;
                 „Kopiuj widok” w menu obrazu daje taki tekst
      --jezyk J  język programu: pl (domyślnie), en albo uk; pomoc
                 i błędy też są w nim, gdziekolwiek stoi ta opcja

Program przyjmuje też zwykłe opcje biblioteki Qt, na przykład
-platform NAZWA, -display EKRAN albo -style STYL.

Kod wyjścia: 0 po zamknięciu okna, 1 po poleceniu „Koniec”,
2 przy błędzie w wierszu poleceń albo braku dostępnego ekranu.
</source>
        <translation>Usage: orvensa [OPTION]...
An animation of an electromagnetic wave.

  -h, --help     prints this help and exits
  -v, --version  prints the program&apos;s version and exits
      --widok V  opens a view as the page&apos;s links hold it, e.g.
                 &apos;katz=417&amp;katp=23&amp;lambda=333&amp;amp=127&amp;takt=13&amp;pauza&apos;;
                 keys: %1;
                 &quot;Copy view&quot; in the picture&apos;s menu gives such a text
      --jezyk L  the program&apos;s language: pl (the default), en or uk;
                 help and errors are in it too, wherever the option stands

The program also takes Qt&apos;s usual options, for example
-platform NAME, -display SCREEN or -style STYLE.

Exit status: 0 after the window is closed, 1 after &quot;Exit&quot;,
2 on an error in the command line or when no display is available.
</translation>
    </message>
    <message>
        <source>E₀ = %1, B₀ ≙ %2</source>
        <translation>E₀ = %1, B₀ ≙ %2</translation>
    </message>
    <message>
        <source>W fali biegnącej, przy każdej polaryzacji, wektor </source>
        <translation>In a travelling wave, whatever the polarisation, the vector </translation>
    </message>
    <message>
        <source> W fali stojącej o polaryzacji liniowej wektor B jest prostopadły do E. Przy polaryzacji kołowej B jest równoległy do E (albo do niego przeciwny), więc S = 0 w każdym punkcie i w każdej chwili; przy eliptycznej E i B są równoległe tylko w niektórych chwilach.</source>
        <translation> In a standing wave with linear polarisation the vector B is perpendicular to E. With circular polarisation B is parallel to E (or opposite to it), so S = 0 at every point and at every moment; with elliptical polarisation E and B are parallel only at some moments.</translation>
    </message>
    <message>
        <source>Przepływ energii (klawisz P): fioletowe strzałki wzdłuż osi to wektor Poyntinga S = E × B / μ₀. W fali biegnącej S zawsze wskazuje kierunek Y; dla fali liniowej pulsuje, dla kołowej jest stały. W fali stojącej S zmienia zwrot (przy polaryzacji kołowej S = 0), a jego średnia w okresie wynosi zero.</source>
        <translation>The flow of energy (the P key): the violet arrows along the axis are the Poynting vector S = E × B / μ₀. In a travelling wave S always points along Y; it pulses in a linear wave and stays steady in a circular one. In a standing wave S swings both ways (with circular polarisation S = 0), and its mean over a period is zero.</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>fala-lambda%1</source>
        <translation>wave-lambda%1</translation>
    </message>
    <message>
        <source>-takt%1</source>
        <translation>-tick%1</translation>
    </message>
    <message>
        <source>-stojaca</source>
        <translation>-standing</translation>
    </message>
    <message>
        <source>-pozioma</source>
        <translation>-horizontal</translation>
    </message>
    <message>
        <source>-skosna</source>
        <translation>-oblique</translation>
    </message>
    <message>
        <source>-kolowa-prawa</source>
        <translation>-circular-right</translation>
    </message>
    <message>
        <source>-kolowa-lewa</source>
        <translation>-circular-left</translation>
    </message>
    <message>
        <source>-eliptyczna</source>
        <translation>-elliptical</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Pole w V/m: pokazane</source>
        <translation>Field in V/m: shown</translation>
    </message>
    <message>
        <source>Pole w V/m: w jednostkach modelu</source>
        <translation>Field in V/m: in model units</translation>
    </message>
    <message>
        <source> V/m</source>
        <translation> V/m</translation>
    </message>
    <message>
        <source>Pole w V/m</source>
        <translation>Field in V/m</translation>
    </message>
    <message>
        <source>Amplituda pola E₀</source>
        <translation>Field amplitude E₀</translation>
    </message>
    <message>
        <source>Pole w V/m (menu obrazu, w jednostkach rzeczywistych): wartości i wykres podają amplitudę E₀ w V/m, B₀ = E₀/c w teslach i natężenie fali I = ½cε₀E₀² w W/m², czyli średni w okresie przepływ energii. Każde pasmo zaczyna od typowego źródła: fale radiowe od stacji UKF odbieranej w mieście (5 mV/m), mikrofale od wnętrza kuchenki mikrofalowej (3 kV/m), podczerwień od promieniowania ciała o temperaturze pokojowej (600 V/m), światło od Słońca przy powierzchni Ziemi, około 1 kW/m² (870 V/m), promieniowanie X od wiązki lampy rentgenowskiej (30 V/m). Inną amplitudę podaje klucz widoku e0 (w V/m); suwak amplitudy zmienia ją tak jak rysunek.</source>
        <translation>Field in V/m (picture menu, in real units): the values and the graph give the amplitude E₀ in V/m, B₀ = E₀/c in teslas and the wave&apos;s intensity I = ½cε₀E₀² in W/m², the mean flow of energy over a period. Each band starts from a typical source: radio waves from an FM station received in town (5 mV/m), microwaves from the inside of a microwave oven (3 kV/m), infrared from the radiation of a body at room temperature (600 V/m), light from the Sun at the Earth&apos;s surface, about 1 kW/m² (870 V/m), X-rays from an X-ray tube&apos;s beam (30 V/m). The view key e0 gives another amplitude (in V/m); the amplitude slider changes it as it changes the drawing.</translation>
    </message>
    <message>
        <source> µV/m</source>
        <translation> µV/m</translation>
    </message>
    <message>
        <source> mV/m</source>
        <translation> mV/m</translation>
    </message>
    <message>
        <source> kV/m</source>
        <translation> kV/m</translation>
    </message>
    <message>
        <source> MV/m</source>
        <translation> MV/m</translation>
    </message>
    <message>
        <source> fT</source>
        <translation> fT</translation>
    </message>
    <message>
        <source> pT</source>
        <translation> pT</translation>
    </message>
    <message>
        <source> nT</source>
        <translation> nT</translation>
    </message>
    <message>
        <source> µT</source>
        <translation> µT</translation>
    </message>
    <message>
        <source> mT</source>
        <translation> mT</translation>
    </message>
    <message>
        <source> T</source>
        <translation> T</translation>
    </message>
    <message>
        <source> fW/m²</source>
        <translation> fW/m²</translation>
    </message>
    <message>
        <source> pW/m²</source>
        <translation> pW/m²</translation>
    </message>
    <message>
        <source> nW/m²</source>
        <translation> nW/m²</translation>
    </message>
    <message>
        <source> µW/m²</source>
        <translation> µW/m²</translation>
    </message>
    <message>
        <source> mW/m²</source>
        <translation> mW/m²</translation>
    </message>
    <message>
        <source> W/m²</source>
        <translation> W/m²</translation>
    </message>
    <message>
        <source> kW/m²</source>
        <translation> kW/m²</translation>
    </message>
    <message>
        <source> MW/m²</source>
        <translation> MW/m²</translation>
    </message>
    <message>
        <source> GW/m²</source>
        <translation> GW/m²</translation>
    </message>
    <message>
        <source>I = %1</source>
        <translation>I = %1</translation>
    </message>
    <message>
        <source>E₀ = %1, B₀ = E₀/c = %2</source>
        <translation>E₀ = %1, B₀ = E₀/c = %2</translation>
    </message>
    <message>
        <source>%1 w %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 musi być liczbą od %2 do %3 (z kropką dziesiętną), a jest %4</source>
        <translation>%1 must be a number from %2 to %3 (with a decimal point), not %4</translation>
    </message>
    <message>
        <source>„e0” wymaga jednostek rzeczywistych: w jednostkach modelu pole nie ma wartości w V/m</source>
        <translation>“e0” needs real units: in the model&apos;s units the field has no value in V/m</translation>
    </message>
    <message>
        <source>Stoper: start</source>
        <translation>Stopwatch: started</translation>
    </message>
    <message>
        <source>Stoper: stop</source>
        <translation>Stopwatch: stopped</translation>
    </message>
    <message>
        <source>Stoper: wyzerowany</source>
        <translation>Stopwatch: reset</translation>
    </message>
    <message>
        <source>Stoper</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>stoper: start, stop, zero</source>
        <translation>stopwatch: start, stop, reset</translation>
    </message>
    <message>
        <source>Start stopera</source>
        <translation>Stopwatch start</translation>
    </message>
    <message>
        <source>Stoper: %1</source>
        <translation>Stopwatch: %1</translation>
    </message>
    <message>
        <source>grzbiet przebył %1</source>
        <translation>the crest went %1</translation>
    </message>
    <message>
        <source>czas fali = %1</source>
        <translation>time of the wave = %1</translation>
    </message>
    <message>
        <source>tempo %1 razy wolniejsze</source>
        <translation>tempo %1 times slower</translation>
    </message>
    <message>
        <source>Zapisz jako SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Zapisz film…</source>
        <translation>Save video…</translation>
    </message>
    <message>
        <source>Stop stopera</source>
        <translation>Stopwatch stop</translation>
    </message>
    <message>
        <source>„stoperdo” wymaga klucza „stoper”: zatrzymać można tylko puszczony stoper</source>
        <translation>“stoperdo” needs the key “stoper”: only a started stopwatch can be stopped</translation>
    </message>
    <message>
        <source>Druga sonda w y = %1, jej E na wykresie linią przerywaną; wartości podają różnicę faz Δφ między sondami.</source>
        <translation>A second probe at y = %1, its E on the graph as a dashed line; the values give the phase difference Δφ between the probes.</translation>
    </message>
    <message>
        <source>Druga sonda: y = %1</source>
        <translation>Second probe: y = %1</translation>
    </message>
    <message>
        <source>Druga sonda: wyłączona</source>
        <translation>Second probe: off</translation>
    </message>
    <message>
        <source>Druga sonda</source>
        <translation>Second probe</translation>
    </message>
    <message>
        <source>druga sonda: jej E na wykresie i różnica faz Δφ</source>
        <translation>second probe: its E on the graph and the phase difference Δφ</translation>
    </message>
    <message>
        <source>Położenie drugiej sondy</source>
        <translation>Second probe&apos;s position</translation>
    </message>
    <message>
        <source>Δy = %1</source>
        <translation>Δy = %1</translation>
    </message>
    <message>
        <source>Δy/λ = %1</source>
        <translation>Δy/λ = %1</translation>
    </message>
    <message>
        <source>Δφ = %1°</source>
        <translation>Δφ = %1°</translation>
    </message>
    <message>
        <source>Δφ: brak sygnału</source>
        <translation>Δφ: no signal</translation>
    </message>
    <message>
        <source>Usunięto: %1</source>
        <translation>Removed: %1</translation>
    </message>
    <message>
        <source>Na drodze fali: nic</source>
        <translation>In the wave&apos;s path: nothing</translation>
    </message>
    <message>
        <source>%1 w y = %2</source>
        <translation>%1 at y = %2</translation>
    </message>
    <message>
        <source>%1 w y = %2: %3</source>
        <translation>%1 at y = %2: %3</translation>
    </message>
    <message>
        <source>Polaryzator</source>
        <translation>Polariser</translation>
    </message>
    <message>
        <source>Płytka ćwierćfalowa</source>
        <translation>Quarter-wave plate</translation>
    </message>
    <message>
        <source>Płytka półfalowa</source>
        <translation>Half-wave plate</translation>
    </message>
    <message>
        <source>Szkło</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Lustro</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Usuń element</source>
        <translation>Remove element</translation>
    </message>
    <message>
        <source>Usuń wszystkie</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Element: mniej</source>
        <translation>Element: less</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 5° albo n o 0,05 mniej</source>
        <translation>element in the wave&apos;s path: angle 5° or n 0.05 less</translation>
    </message>
    <message>
        <source>Element: więcej</source>
        <translation>Element: more</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 5° albo n o 0,05 więcej</source>
        <translation>element in the wave&apos;s path: angle 5° or n 0.05 more</translation>
    </message>
    <message>
        <source>Element: trochę mniej</source>
        <translation>Element: a little less</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 1° albo n o 0,01 mniej</source>
        <translation>element in the wave&apos;s path: angle 1° or n 0.01 less</translation>
    </message>
    <message>
        <source>Element: trochę więcej</source>
        <translation>Element: a little more</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 1° albo n o 0,01 więcej</source>
        <translation>element in the wave&apos;s path: angle 1° or n 0.01 more</translation>
    </message>
    <message>
        <source>Wybrany element</source>
        <translation>Chosen element</translation>
    </message>
    <message>
        <source>Położenie elementu</source>
        <translation>Element&apos;s position</translation>
    </message>
    <message>
        <source>Na drodze fali</source>
        <translation>In the wave&apos;s path</translation>
    </message>
    <message>
        <source>Na drodze fali: %1.</source>
        <translation>In the wave&apos;s path: %1.</translation>
    </message>
    <message>
        <source>Na drodze fali (menu obrazu) stoi do czterech elementów w poprzek osi Y. Przeciąga się je wzdłuż osi; kółko myszy nad elementem, klawisze Q i E albo obrót dwoma palcami obracają go o 5° (z klawiszem Shift o 1°), a szkłu zmieniają n o 0,05 (0,01). Kąt θ osi polaryzatora i osi szybkiej płytki mierzy się od osi Z w stronę osi X, od 0° do 180°; θ i θ + 180° to ta sama oś.</source>
        <translation>In the wave&apos;s path (the picture&apos;s menu) up to four elements stand across the Y axis. They are dragged along the axis; the mouse wheel over an element, the Q and E keys or a two-finger turn turn it by 5° (with Shift by 1°), and change the n of glass by 0.05 (0.01). The angle θ of a polariser&apos;s axis and of a plate&apos;s fast axis is measured from the Z axis towards the X axis, from 0° to 180°; θ and θ + 180° are the same axis.</translation>
    </message>
    <message>
        <source>%1 w %2 musi być liczbą całkowitą od %3 do %4</source>
        <translation>%1 in %2 must be a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>rodzaj elementu w „tor” musi być jednym z: %1, a jest %2</source>
        <translation>the kind of an element in “tor” must be one of: %1, but it is %2</translation>
    </message>
    <message>
        <source>element %1 w „tor” musi mieć postać %2</source>
        <translation>the element %1 in “tor” must have the form %2</translation>
    </message>
    <message>
        <source>„tor” może mieć najwyżej %1 elementy, a ma %2</source>
        <translation>“tor” can hold at most %1 elements, but it has %2</translation>
    </message>
    <message>
        <source>w %1 druga ściana szkła musi leżeć dalej niż pierwsza</source>
        <translation>in %1 the glass&apos;s second face must lie beyond its first</translation>
    </message>
    <message>
        <source>szkło %1 zachodzi na szkło %2</source>
        <translation>the glass %1 overlaps the glass %2</translation>
    </message>
    <message>
        <source>%1 i %2 stoją w tym samym miejscu</source>
        <translation>%1 and %2 stand at the same place</translation>
    </message>
    <message>
        <source>%1 stoi na ścianie szkła %2</source>
        <translation>%1 stands on a face of the glass %2</translation>
    </message>
    <message>
        <source>„sonda2” wymaga klucza „sonda”: druga sonda stoi tylko obok pierwszej</source>
        <translation>“sonda2” needs the key “sonda”: a second probe stands only beside the first</translation>
    </message>
    <message>
        <source>W rogu nad wykresem widok od czoła: droga końca wektora E w sondzie przez okres, widziana pod prąd fali.</source>
        <translation>In the corner above the graph, the view from the front: the path of E&apos;s tip at the probe over a period, seen facing the oncoming wave.</translation>
    </message>
    <message>
        <source>Widok od czoła</source>
        <translation>View from the front</translation>
    </message>
    <message>
        <source>widok od czoła: koniec wektora E w sondzie przez okres</source>
        <translation>view from the front: E&apos;s tip at the probe over a period</translation>
    </message>
    <message>
        <source>Widok od czoła: pokazany</source>
        <translation>View from the front: shown</translation>
    </message>
    <message>
        <source>Widok od czoła: ukryty</source>
        <translation>View from the front: hidden</translation>
    </message>
    <message>
        <source>Widok od czoła (klawisz O, przy sondzie): w rogu obrazu droga końca wektora E w miejscu sondy przez jeden okres, tak jak widzi ją obserwator, do którego fala nadbiega: oś Z w górę, oś X w lewo. Strzałka na drodze pokazuje kierunek obrotu: fala prawoskrętna obraca się zgodnie z ruchem wskazówek zegara, od osi X ku osi Z, lewoskrętna przeciwnie; liniowa rysuje odcinek. Czerwona strzałka to E w tej chwili, niebieska B.</source>
        <translation>View from the front (key O, with the probe): in the picture&apos;s corner, the path of E&apos;s tip at the probe over one period, as an observer the wave comes towards sees it: the Z axis up, the X axis to the left. The arrow on the path shows the way it turns: a right-handed wave turns clockwise, from the X axis towards the Z axis, a left-handed one the other way; a linear one draws a line. The red arrow is E at this moment, the blue one B.</translation>
    </message>
    <message>
        <source>Polaryzator przepuszcza składową E wzdłuż swojej osi, a resztę pochłania. Płytka ćwierćfalowa i półfalowa opóźniają składową wzdłuż osi wolnej (prostopadłej do szybkiej) o ćwierć i o pół okresu, nie tracąc energii. Szkło o współczynniku załamania n: w nim fala ma długość λ/n i prędkość c/n, a na każdej ściance część fali się odbija. Lustro to idealny przewodnik: E = 0 na nim i dalej nic nie przechodzi. Wartości podają I/I₀, średni przepływ energii za każdym elementem jako część fali padającej, oraz części odbitą R i przepuszczoną T.</source>
        <translation>A polariser passes the component of E along its axis and absorbs the rest. A quarter-wave and a half-wave plate delay the component along the slow axis (at right angles to the fast one) by a quarter and by half a period, losing no energy. Glass of refractive index n: inside it the wave&apos;s length is λ/n and its speed c/n, and at each face part of the wave is reflected. A mirror is a perfect conductor: E = 0 on it and nothing passes beyond. The values give I/I₀, the mean flow of energy after each element as a share of the incident wave&apos;s, and the shares reflected, R, and transmitted, T.</translation>
    </message>
    <message>
        <source>od czoła</source>
        <translation>facing the wave</translation>
    </message>
    <message>
        <source>y = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>Wybrany element: %1.</source>
        <translation>Chosen element: %1.</translation>
    </message>
    <message>
        <source>Następny element</source>
        <translation>Next element</translation>
    </message>
    <message>
        <source>następny element na drodze fali</source>
        <translation>the next element in the wave&apos;s path</translation>
    </message>
    <message>
        <source>Poprzedni element</source>
        <translation>Previous element</translation>
    </message>
    <message>
        <source>poprzedni element na drodze fali</source>
        <translation>the previous element in the wave&apos;s path</translation>
    </message>
    <message>
        <source>Element wstecz</source>
        <translation>Element back</translation>
    </message>
    <message>
        <source>element wstecz wzdłuż osi o 5 j.</source>
        <translation>the element back along the axis by 5 u.</translation>
    </message>
    <message>
        <source>Element naprzód</source>
        <translation>Element forward</translation>
    </message>
    <message>
        <source>element naprzód wzdłuż osi o 5 j.</source>
        <translation>the element forward along the axis by 5 u.</translation>
    </message>
    <message>
        <source>Element trochę wstecz</source>
        <translation>Element a little back</translation>
    </message>
    <message>
        <source>element wstecz wzdłuż osi o 1 j.</source>
        <translation>the element back along the axis by 1 u.</translation>
    </message>
    <message>
        <source>Element trochę naprzód</source>
        <translation>Element a little forward</translation>
    </message>
    <message>
        <source>element naprzód wzdłuż osi o 1 j.</source>
        <translation>the element forward along the axis by 1 u.</translation>
    </message>
    <message>
        <source>⟨S⟩ / S maks. = %1 (y = %2)</source>
        <translation>⟨S⟩ / S max = %1 (y = %2)</translation>
    </message>
    <message>
        <source>%1 od y = %2 do końca osi i dalej: %3</source>
        <translation>%1 from y = %2 to the end of the axis and beyond: %3</translation>
    </message>
    <message>
        <source>%1 od y = %2 do y = %3: %4</source>
        <translation>%1 from y = %2 to y = %3: %4</translation>
    </message>
    <message>
        <source>y₁ = %1, y₂ = %2</source>
        <translation>y₁ = %1, y₂ = %2</translation>
    </message>
    <message>
        <source>I = %1 (y = %2)</source>
        <translation>I = %1 (y = %2)</translation>
    </message>
    <message>
        <source>Dla nauczyciela</source>
        <translation>For teachers</translation>
    </message>
</context>
<context>
    <name>orvensa-klatka</name>
    <message>
        <source>%1 musi być liczbą całkowitą od %2 do %3</source>
        <translation>%1 must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>K musi być liczbą od %1 do %2, na przykład 1.5</source>
        <translation>K must be a number from %1 to %2, such as 1.5</translation>
    </message>
    <message>
        <source>Użycie: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>błędny widok: %1</source>
        <translation>bad view: %1</translation>
    </message>
    <message>
        <source>opcja --jezyk przyjmuje pl, en albo uk</source>
        <translation>the option --jezyk takes pl, en or uk</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>nie udało się zakodować obrazu PNG</source>
        <translation>the PNG picture could not be encoded</translation>
    </message>
    <message>
        <source>nie można zapisać %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>opcję %1 podano więcej niż raz</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>nie można wypisać wartości</source>
        <translation>cannot print the values</translation>
    </message>
    <message>
        <source>takty</source>
        <translation>ticks</translation>
    </message>
    <message>
        <source>orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] [--widok WIDOK] [--jezyk pl|en|uk] [--] PLIK [katz katp lambda amp takty]
       orvensa-klatka --wartosci [--widok WIDOK] [--jezyk pl|en|uk]</source>
        <translation>orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] [--widok VIEW] [--jezyk pl|en|uk] [--] FILE [katz katp lambda amp ticks]
       orvensa-klatka --wartosci [--widok VIEW] [--jezyk pl|en|uk]</translation>
    </message>
    <message>
        <source>nie udało się zakodować filmu: %1</source>
        <translation>could not encode the video: %1</translation>
    </message>
    <message>
        <source>Użycie: %1
Rysuje jedną klatkę fali elektromagnetycznej do pliku PNG albo cały
okres fali do animowanego pliku GIF (250 klatek; przy stałej
prędkości tyle, ile trzeba, by animacja płynnie się zapętlała)
lub do filmu WebM.

  --gif        animacja GIF zamiast obrazu PNG
  --svg        obraz wektorowy SVG zamiast PNG: linie, wielokąty
               i tekst, do druku
  --webm       film WebM (VP9) do prezentacji: pętla animacji GIF,
               25 klatek na sekundę, co najmniej 10 s
  --bezstratnie
               z --webm: film bez strat, klatki dokładnie jak w PNG
  --csv        liczby obrazu do pliku CSV: składowe pól przy każdej
               strzałce, w formacie arkusza w danym języku
  --wartosci   wypisuje wartości z obrazu (λ, T, f, v …), po jednej
               w wierszu, bez pliku
  --skala K    obraz K razy większy, od 1 do 4, także ułamkowo (1.5),
               rysowany drobniej
  --widok W    widok taki jak w odnośniku strony, np.
               katz=417&amp;katp=23&amp;lambda=333&amp;amp=127&amp;takt=13&amp;pauza,
               zamiast liczb po nazwie pliku; klucze: %8
  --jezyk J    język pomocy i błędów: pl (domyślnie), en albo uk
  --           koniec opcji: dalej tylko plik i liczby
  --help       ta pomoc
  --version    wersja programu

katz %2, katp %3, lambda %4, amp %5, takty %6;
domyślnie %7, jak przy starcie programu.
Kod wyjścia: 0 zapisano, 1 nie udało się zapisać, 2 błędne wywołanie.
</source>
        <translation>Usage: %1
Draws one frame of the electromagnetic wave into a PNG file, or a whole
period of the wave into an animated GIF (250 frames; at the constant
speed as many as it takes for the animation to loop seamlessly)
or into a WebM video.

  --gif        a GIF animation instead of a PNG picture
  --svg        a vector SVG picture instead of a PNG: lines, polygons
               and text, for print
  --webm       a WebM video (VP9) for slides: the GIF&apos;s loop,
               25 frames a second, at least 10 s
  --bezstratnie
               with --webm: a lossless video, its frames exactly the PNGs
  --csv        the picture&apos;s numbers into a CSV file: the fields&apos; components
               at every arrow, as a spreadsheet in that language reads them
  --wartosci   prints the picture&apos;s values (λ, T, f, v …), one to a line,
               and writes no file
  --skala K    a picture K times larger, from 1 to 4, fractions too (1.5),
               drawn finer
  --widok W    a view as in the page&apos;s link, for example
               katz=417&amp;katp=23&amp;lambda=333&amp;amp=127&amp;takt=13&amp;pauza,
               instead of the numbers after the file&apos;s name; keys: %8
  --jezyk J    language of the help and the errors: pl (default), en or uk
  --           end of options: only the file and the numbers follow
  --help       this help
  --version    the program&apos;s version

katz %2, katp %3, lambda %4, amp %5, ticks %6;
by default %7, as when the program starts.
Exit code: 0 written, 1 could not be written, 2 wrong call.
</translation>
    </message>
</context>
<context>
    <name>orvensa::Prezentacja</name>
    <message>
        <source>Orvensa — pełny ekran</source>
        <translation>Orvensa — full screen</translation>
    </message>
    <message>
        <source>Fala elektromagnetyczna</source>
        <translation>Electromagnetic wave</translation>
    </message>
</context>
<context>
    <name>orvensa::SkrotyKlawiszowe</name>
    <message>
        <source>Skróty klawiszowe</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Klawisze działają w oknie i na pełnym ekranie, gdy nie jest otwarte żadne menu ani okno dialogowe.</source>
        <translation>The keys work in the window and in full screen while no menu or dialog is open.</translation>
    </message>
    <message>
        <source>Klawisz albo gest</source>
        <translation>Key or gesture</translation>
    </message>
    <message>
        <source>Działanie</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orvensa::TForm1</name>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Obrazy PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Zapisz animację</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Animacje GIF (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Kierunek obserwacji</source>
        <translation>Viewing direction</translation>
    </message>
    <message>
        <source>Fala elektromagnetyczna</source>
        <translation>Electromagnetic wave</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Dane CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Przeciągnij obraz: w poziomie obrót, w pionie perspektywa.&lt;/p&gt;&lt;p&gt;Prawy przycisk myszy albo klawisz Menu: menu obrazu (%1).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Drag the picture: across to rotate it, up and down for the perspective.&lt;/p&gt;&lt;p&gt;Right mouse button or the Menu key: the picture&apos;s menu (%1).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zapisz jako SVG</source>
        <translation>Save as SVG</translation>
    </message>
    <message>
        <source>Obrazy SVG (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>Zapisz film</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Filmy WebM (*.webm)</source>
        <translation>WebM videos (*.webm)</translation>
    </message>
    <message>
        <source>Dla nauczyciela</source>
        <translation>For teachers</translation>
    </message>
    <message>
        <source>Nie znaleziono materiałów dla nauczyciela: %1</source>
        <translation>The materials for teachers were not found: %1</translation>
    </message>
</context>
<context>
    <name>orvensa::Tform2</name>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>orvensa::Tform3</name>
    <message>
        <source>Opis programu</source>
        <translation>About the animation</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Open the website</translation>
    </message>
</context>
<context>
    <name>orvensa::Zapisywanie</name>
    <message>
        <source>Nie udało się zapisać pliku „%1”.

%2</source>
        <translation>The file “%1” could not be saved.

%2</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Nie udało się zakodować obrazu PNG.</source>
        <translation>The PNG image could not be encoded.</translation>
    </message>
    <message>
        <source>Zapisz animację</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zapisywanie animacji: %1…</source>
        <translation>Saving the animation: %1…</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Zapisz jako SVG</source>
        <translation>Save as SVG</translation>
    </message>
    <message>
        <source>Zapisz film</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Zapisywanie filmu: %1 s, %2…</source>
        <translation>Saving the video: %1 s, %2…</translation>
    </message>
</context>
<context>
    <name>strona</name>
    <message>
        <source>Orvensa: fala elektromagnetyczna</source>
        <translation>Orvensa: an electromagnetic wave</translation>
    </message>
    <message>
        <source>Animacja fali potrzebuje JavaScriptu i WebAssembly. Włącz JavaScript w przeglądarce i odśwież stronę.</source>
        <translation>The animation needs JavaScript and WebAssembly. Turn JavaScript on in the browser and reload the page.</translation>
    </message>
    <message>
        <source>Program został zakończony.</source>
        <translation>The program has ended.</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Klawisze działają, gdy nie jest otwarte żadne menu ani okno.</source>
        <translation>The keys work while no menu or dialog is open.</translation>
    </message>
    <message>
        <source>Menu programu</source>
        <translation>The program&apos;s menu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>Zamknij uwagę</source>
        <translation>Close the notice</translation>
    </message>
    <message>
        <source>Zamknij pełny ekran</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Sterowanie animacją</source>
        <translation>Animation controls</translation>
    </message>
    <message>
        <source>Obraz</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Obraz skopiowano.</source>
        <translation>The picture was copied.</translation>
    </message>
    <message>
        <source>Nie udało się skopiować obrazu.</source>
        <translation>The picture could not be copied.</translation>
    </message>
    <message>
        <source>Pominięto odnośnik, bo %1. Pokazano widok domyślny.</source>
        <translation>The link was ignored because %1. The default view is shown.</translation>
    </message>
    <message>
        <source>Odnośnik skopiowano.</source>
        <translation>The link was copied.</translation>
    </message>
    <message>
        <source>Pełny ekran jest tu niedostępny.</source>
        <translation>Full screen is not available here.</translation>
    </message>
    <message>
        <source>Dostępna nowa wersja — odśwież</source>
        <translation>A new version is available — reload</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Animacja nie może działać: %1 Odśwież stronę albo użyj nowszej przeglądarki.</source>
        <translation>The animation cannot run: %1 Reload the page or use a newer browser.</translation>
    </message>
    <message>
        <source>ta przeglądarka nie obsługuje WebAssembly.</source>
        <translation>this browser does not support WebAssembly.</translation>
    </message>
    <message>
        <source>nie udało się wczytać modułu programu.</source>
        <translation>the program&apos;s module could not be loaded.</translation>
    </message>
    <message>
        <source>Animacja nie uruchomiła się. Strona musi być otwarta z serwera (adres zaczyna się od http:// albo https://), a nie z pliku na dysku, w przeglądarce z włączonym JavaScriptem i WebAssembly.</source>
        <translation>The animation did not start. The page must be opened from a server (its address begins with http:// or https://), not from a file on disk, in a browser with JavaScript and WebAssembly on.</translation>
    </message>
    <message>
        <source>(stopnie)</source>
        <translation>(degrees)</translation>
    </message>
    <message>
        <source>Klatka %1</source>
        <translation>Frame %1</translation>
    </message>
    <message>
        <source>Przeglądarka nie pozwoliła skopiować odnośnika. Skopiuj go ręcznie: Ctrl+C.</source>
        <translation>The browser did not allow the link to be copied. Copy it by hand: Ctrl+C.</translation>
    </message>
    <message>
        <source>Pobieranie pliku %1</source>
        <translation>Downloading the file %1</translation>
    </message>
    <message>
        <source>Pełny ekran: włączony</source>
        <translation>Full screen: on</translation>
    </message>
    <message>
        <source>Pełny ekran: wyłączony</source>
        <translation>Full screen: off</translation>
    </message>
    <message>
        <source>Film VP9 4:2:0 z kodera przeglądarki, bez trybu bezstratnego: film bez strat zapisuje program na komputerze (orvensa-klatka --webm --bezstratnie).</source>
        <translation>A VP9 4:2:0 video from the browser&apos;s encoder, with no lossless mode: the desktop program saves a lossless video (orvensa-klatka --webm --bezstratnie).</translation>
    </message>
    <message>
        <source>Nie udało się zapisać filmu.</source>
        <translation>The video could not be saved.</translation>
    </message>
    <message>
        <source>Ta przeglądarka nie zapisuje filmów: nie ma w niej WebCodecs.</source>
        <translation>This browser does not save videos: it has no WebCodecs.</translation>
    </message>
    <message>
        <source>Ta przeglądarka nie zapisuje filmów: nie koduje VP9.</source>
        <translation>This browser does not save videos: it does not encode VP9.</translation>
    </message>
</context>
</TS>
