<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>orvensa</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Od początku</source>
        <translation>Спочатку</translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <source>Tempo: %1</source>
        <translation>Темп: %1</translation>
    </message>
    <message>
        <source>Wartości: pokazane</source>
        <translation>Значення: показано</translation>
    </message>
    <message>
        <source>Wartości: ukryte</source>
        <translation>Значення: приховано</translation>
    </message>
    <message>
        <source>Długość fali %1, amplituda %2, perspektywa %3°, obrót wokół osi z %4°.</source>
        <translation>Довжина хвилі %1, амплітуда %2, перспектива %3°, обертання навколо осі z %4°.</translation>
    </message>
    <message>
        <source>Fala w ruchu.</source>
        <translation>Хвиля рухається.</translation>
    </message>
    <message>
        <source>Fala zatrzymana.</source>
        <translation>Хвилю зупинено.</translation>
    </message>
    <message>
        <source>Wartości:</source>
        <translation>Значення:</translation>
    </message>
    <message>
        <source>długości w jednostkach modelu (j.), tych samych co na suwakach.</source>
        <translation>довжини в одиницях моделі (j.), тих самих, що й на повзунках.</translation>
    </message>
    <message>
        <source>Obrót wokół osi &apos;z&apos;</source>
        <translation>Обертання навколо &apos;z&apos;</translation>
    </message>
    <message>
        <source>Perspektywa</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Długość fali λ</source>
        <translation>Довжина хвилі λ</translation>
    </message>
    <message>
        <source> j.</source>
        <translation> од.</translation>
    </message>
    <message>
        <source>Amplituda</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>Normalne</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Wolniej (×½)</source>
        <translation>Повільніше (×½)</translation>
    </message>
    <message>
        <source>Powoli (×¼)</source>
        <translation>Повільно (×¼)</translation>
    </message>
    <message>
        <source>Stały okres (jak w modelu)</source>
        <translation>Сталий період (як у моделі)</translation>
    </message>
    <message>
        <source>Stała prędkość (jak w próżni)</source>
        <translation>Стала швидкість (як у вакуумі)</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>start albo pauza</source>
        <translation>старт або пауза</translation>
    </message>
    <message>
        <source>następna klatka (w pauzie)</source>
        <translation>наступний кадр (під час паузи)</translation>
    </message>
    <message>
        <source>poprzednia klatka (w pauzie)</source>
        <translation>попередній кадр (під час паузи)</translation>
    </message>
    <message>
        <source>od początku</source>
        <translation>спочатку</translation>
    </message>
    <message>
        <source>wartości na obrazie: λ, T, f, v, t, A</source>
        <translation>значення на рисунку: λ, T, f, v, t, A</translation>
    </message>
    <message>
        <source>pełny ekran; Esc go kończy</source>
        <translation>повний екран; Esc виходить із нього</translation>
    </message>
    <message>
        <source>opis programu</source>
        <translation>опис програми</translation>
    </message>
    <message>
        <source>kopiuj obraz</source>
        <translation>копіювати рисунок</translation>
    </message>
    <message>
        <source>kopiuj widok (ustawienia jako tekst)</source>
        <translation>копіювати вигляд (налаштування як текст)</translation>
    </message>
    <message>
        <source>kopiuj odnośnik do tego widoku</source>
        <translation>копіювати посилання на цей вигляд</translation>
    </message>
    <message>
        <source>zapisz obraz</source>
        <translation>зберегти рисунок</translation>
    </message>
    <message>
        <source>menu obrazu</source>
        <translation>меню рисунка</translation>
    </message>
    <message>
        <source>Alt, F10</source>
        <translation>Alt, F10</translation>
    </message>
    <message>
        <source>pasek menu</source>
        <translation>рядок меню</translation>
    </message>
    <message>
        <source>zamknij okno</source>
        <translation>закрити вікно</translation>
    </message>
    <message>
        <source>Strzałki, Page Up, Page Down, Home, End</source>
        <translation>Стрілки, Page Up, Page Down, Home, End</translation>
    </message>
    <message>
        <source>suwak, który ma fokus</source>
        <translation>повзунок, що має фокус</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>następna albo poprzednia kontrolka</source>
        <translation>наступний або попередній елемент</translation>
    </message>
    <message>
        <source>Przeciąganie po obrazie</source>
        <translation>Перетягування на рисунку</translation>
    </message>
    <message>
        <source>obrót (w poziomie) i perspektywa (w pionie)</source>
        <translation>обертання (по горизонталі) і перспектива (по вертикалі)</translation>
    </message>
    <message>
        <source>Prawy przycisk myszy na obrazie</source>
        <translation>Права кнопка миші на рисунку</translation>
    </message>
    <message>
        <source>Długie dotknięcie obrazu</source>
        <translation>Довгий дотик до рисунка</translation>
    </message>
    <message>
        <source>Przyciski pod obrazem</source>
        <translation>Кнопки під рисунком</translation>
    </message>
    <message>
        <source>start/pauza, klatka wstecz i naprzód, pełny ekran, menu</source>
        <translation>старт/пауза, кадр назад і вперед, повний екран, меню</translation>
    </message>
    <message>
        <source>%1 musi być liczbą całkowitą od %2 do %3, a jest %4</source>
        <translation>%1 має бути цілим числом від %2 до %3, а є %4</translation>
    </message>
    <message>
        <source>widok jest pusty</source>
        <translation>вигляд порожній</translation>
    </message>
    <message>
        <source>widok jest za długi (%1 znaków, najwyżej %2)</source>
        <translation>вигляд задовгий (%1 символів, щонайбільше %2)</translation>
    </message>
    <message>
        <source>widok nie może zawierać kodów „%”; klucze i wartości to litery i cyfry</source>
        <translation>вигляд не може містити кодів «%»; ключі й значення — це літери й цифри</translation>
    </message>
    <message>
        <source>widok ma pusty klucz (dwa „&amp;” obok siebie albo „&amp;” na brzegu)</source>
        <translation>вигляд має порожній ключ (два «&amp;» поруч або «&amp;» на краю)</translation>
    </message>
    <message>
        <source>nieznany klucz %1</source>
        <translation>невідомий ключ %1</translation>
    </message>
    <message>
        <source>klucz %1 podano więcej niż raz</source>
        <translation>ключ %1 подано більше одного разу</translation>
    </message>
    <message>
        <source>klucz %1 nie przyjmuje wartości</source>
        <translation>ключ %1 не приймає значення</translation>
    </message>
    <message>
        <source>klucz %1 wymaga wartości po „=”</source>
        <translation>ключ %1 потребує значення після «=»</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Kopiuj obraz</source>
        <translation>Копіювати рисунок</translation>
    </message>
    <message>
        <source>Kopiuj widok</source>
        <translation>Копіювати вигляд</translation>
    </message>
    <message>
        <source>Kopiuj odnośnik</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>Zapisz obraz…</source>
        <translation>Зберегти рисунок…</translation>
    </message>
    <message>
        <source>Zapisz animację…</source>
        <translation>Зберегти анімацію…</translation>
    </message>
    <message>
        <source>Rozmiar zapisu</source>
        <translation>Розмір збереження</translation>
    </message>
    <message>
        <source>Następna klatka</source>
        <translation>Наступний кадр</translation>
    </message>
    <message>
        <source>Poprzednia klatka</source>
        <translation>Попередній кадр</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Prędkość fali</source>
        <translation>Швидкість хвилі</translation>
    </message>
    <message>
        <source>Wartości</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Skróty klawiszowe…</source>
        <translation>Клавіатурні скорочення…</translation>
    </message>
    <message>
        <source>Start/Pauza</source>
        <translation>Старт/Пауза</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Menu obrazu</source>
        <translation>Меню рисунка</translation>
    </message>
    <message>
        <source>Animacja przedstawia spolaryzowaną liniowo falę </source>
        <translation>Анімація показує лінійно поляризовану електромагнітну </translation>
    </message>
    <message>
        <source>elektromagnetyczną rozchodzącą się w kierunku Y. </source>
        <translation>хвилю, що поширюється в напрямку осі Y. </translation>
    </message>
    <message>
        <source>Wektory pola elektrycznego </source>
        <translation>Вектори електричного поля </translation>
    </message>
    <message>
        <source>, są równoległe do osi Z, a wektory pola magnetycznego </source>
        <translation> паралельні осі Z, а вектори магнітного поля </translation>
    </message>
    <message>
        <source>, do osi X. </source>
        <translation> — осі X. </translation>
    </message>
    <message>
        <source>W programie, za pomocą odpowiednich </source>
        <translation>За допомогою відповідних </translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation>повзунків </translation>
    </message>
    <message>
        <source>można zmieniać długość fali i amplitudę pól. </source>
        <translation>можна змінювати довжину хвилі та амплітуду полів. </translation>
    </message>
    <message>
        <source>Można też zmieniać perspektywę (kąt widzenia) oraz obracać </source>
        <translation>Можна також змінювати перспективу (кут огляду) й обертати </translation>
    </message>
    <message>
        <source>rysunek, tak aby lepiej zaobserwować rozchodzącą się falę.</source>
        <translation>рисунок, щоб краще побачити, як поширюється хвиля.</translation>
    </message>
    <message>
        <source>Więcej na temat fal elektromagnetycznych </source>
        <translation>Більше про електромагнітні хвилі </translation>
    </message>
    <message>
        <source>możesz dowiedzieć się z Temvira (Wykłady 27 - 31) </source>
        <translation>можна дізнатися з Temvira (лекції 27 - 31), </translation>
    </message>
    <message>
        <source>dostępnych na stronie internetowej </source>
        <translation>доступних на вебсайті </translation>
    </message>
    <message>
        <source>Orvensa jest programem darmowym (freeware).</source>
        <translation>Orvensa — безкоштовна програма (freeware).</translation>
    </message>
    <message>
        <source>Możesz go bezpłatnie używać, kopiować i rozdawać</source>
        <translation>Її можна безплатно використовувати, копіювати</translation>
    </message>
    <message>
        <source>innym osobom: w szkole, na uczelni i w domu.</source>
        <translation>й поширювати: у школі, університеті та вдома.</translation>
    </message>
    <message>
        <source>Nie wolno go sprzedawać ani dołączać do płatnych</source>
        <translation>Її не можна продавати чи додавати до платних</translation>
    </message>
    <message>
        <source>wydawnictw bez zgody autorów.</source>
        <translation>видань без згоди авторів.</translation>
    </message>
    <message>
        <source>Program udostępniamy w takim stanie, w jakim jest,</source>
        <translation>Програму надано в такому вигляді, як вона є,</translation>
    </message>
    <message>
        <source>bez żadnej gwarancji. Autorzy nie odpowiadają</source>
        <translation>без жодних гарантій. Автори не відповідають</translation>
    </message>
    <message>
        <source>za szkody wynikłe z jego używania.</source>
        <translation>за шкоду, заподіяну її використанням.</translation>
    </message>
    <message>
        <source>Uwagi i propozycje zmian przyjmiemy z wdzięcznością.</source>
        <translation>Із вдячністю приймемо зауваження й пропозиції.</translation>
    </message>
    <message>
        <source>Miłej nauki fizyki!</source>
        <translation>Приємного вивчення фізики!</translation>
    </message>
    <message>
        <source>nie można otworzyć okna, bo nie ma dostępnego ekranu (sprawdź zmienną DISPLAY).</source>
        <translation>неможливо відкрити вікно, бо немає доступного екрана (перевірте змінну DISPLAY).</translation>
    </message>
    <message>
        <source>Użycie: orvensa [-h|--help] [-v|--version] [--widok WIDOK] [--jezyk pl|en|uk] [opcje Qt]</source>
        <translation>Використання: orvensa [-h|--help] [-v|--version] [--widok ВИГЛЯД] [--jezyk pl|en|uk] [опції Qt]</translation>
    </message>
    <message>
        <source>opcję %1 podano więcej niż raz</source>
        <translation>опцію %1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>nieoczekiwany argument %1</source>
        <translation>неочікуваний аргумент %1</translation>
    </message>
    <message>
        <source>opcja %1 wymaga wartości</source>
        <translation>опція %1 потребує значення</translation>
    </message>
    <message>
        <source>błędny widok: %1</source>
        <translation>неправильний вигляд: %1</translation>
    </message>
    <message>
        <source>opcja %1 przyjmuje pl, en albo uk</source>
        <translation>опція %1 приймає pl, en або uk</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>невідома опція %1</translation>
    </message>
    <message>
        <source>około %1 MB</source>
        <translation>близько %1 МБ</translation>
    </message>
    <message>
        <source>około %1 kB</source>
        <translation>близько %1 кБ</translation>
    </message>
    <message>
        <source>okresy fali: %1, klatki: %2, co druga (12,5 na sekundę), %3</source>
        <translation>періоди хвилі: %1, кадри: %2, кожен другий (12,5 за секунду), %3</translation>
    </message>
    <message>
        <source>okresy fali: %1, klatki: %2, wszystkie (25 na sekundę), %3</source>
        <translation>періоди хвилі: %1, кадри: %2, усі (25 за секунду), %3</translation>
    </message>
    <message>
        <source>Wszystkie (25 na sekundę)</source>
        <translation>Усі (25 за секунду)</translation>
    </message>
    <message>
        <source>Co druga (12,5 na sekundę)</source>
        <translation>Кожен другий (12,5 за секунду)</translation>
    </message>
    <message>
        <source>Klatki animacji</source>
        <translation>Кадри анімації</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Jednostki: %1</source>
        <translation>Одиниці: %1</translation>
    </message>
    <message>
        <source>jednostka modelu (j.) to %1; fala biegnie z prędkością światła c.</source>
        <translation>одиниця моделі (од.) — це %1; хвиля біжить зі швидкістю світла c.</translation>
    </message>
    <message>
        <source>Jednostki modelu</source>
        <translation>Одиниці моделі</translation>
    </message>
    <message>
        <source>Fale radiowe (1 j. = 1 cm)</source>
        <translation>Радіохвилі (1 од. = 1 см)</translation>
    </message>
    <message>
        <source>Mikrofale (1 j. = 0,5 mm)</source>
        <translation>Мікрохвилі (1 од. = 0,5 мм)</translation>
    </message>
    <message>
        <source>Podczerwień (1 j. = 40 nm)</source>
        <translation>Інфрачервоні промені (1 од. = 40 нм)</translation>
    </message>
    <message>
        <source>Światło (1 j. = 1,6 nm)</source>
        <translation>Світло (1 од. = 1,6 нм)</translation>
    </message>
    <message>
        <source>Promieniowanie X (1 j. = 1 pm)</source>
        <translation>Рентгенівські промені (1 од. = 1 пм)</translation>
    </message>
    <message>
        <source>Jednostki</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Гц</translation>
    </message>
    <message>
        <source> kHz</source>
        <translation> кГц</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> МГц</translation>
    </message>
    <message>
        <source> GHz</source>
        <translation> ГГц</translation>
    </message>
    <message>
        <source> THz</source>
        <translation> ТГц</translation>
    </message>
    <message>
        <source> PHz</source>
        <translation> ПГц</translation>
    </message>
    <message>
        <source> EHz</source>
        <translation> ЕГц</translation>
    </message>
    <message>
        <source> as</source>
        <translation> ас</translation>
    </message>
    <message>
        <source> fs</source>
        <translation> фс</translation>
    </message>
    <message>
        <source> ps</source>
        <translation> пс</translation>
    </message>
    <message>
        <source> ns</source>
        <translation> нс</translation>
    </message>
    <message>
        <source> µs</source>
        <translation> мкс</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source> nm</source>
        <translation> нм</translation>
    </message>
    <message>
        <source> µm</source>
        <translation> мкм</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> см</translation>
    </message>
    <message>
        <source> m</source>
        <translation> м</translation>
    </message>
    <message>
        <source>zwolnione %1 razy</source>
        <translation>сповільнено в %1 разів</translation>
    </message>
    <message>
        <source>E₀ ≙ %1, B₀ = E₀/c ≙ %2</source>
        <translation>E₀ ≙ %1, B₀ = E₀/c ≙ %2</translation>
    </message>
    <message>
        <source>fale radiowe (UKF)</source>
        <translation>радіохвилі (УКХ)</translation>
    </message>
    <message>
        <source>mikrofale</source>
        <translation>мікрохвилі</translation>
    </message>
    <message>
        <source>podczerwień</source>
        <translation>інфрачервоні промені</translation>
    </message>
    <message>
        <source>promieniowanie X</source>
        <translation>рентгенівські промені</translation>
    </message>
    <message>
        <source>ultrafiolet</source>
        <translation>ультрафіолет</translation>
    </message>
    <message>
        <source>światło fioletowe</source>
        <translation>фіолетове світло</translation>
    </message>
    <message>
        <source>światło niebieskie</source>
        <translation>синє світло</translation>
    </message>
    <message>
        <source>światło zielone</source>
        <translation>зелене світло</translation>
    </message>
    <message>
        <source>światło żółte</source>
        <translation>жовте світло</translation>
    </message>
    <message>
        <source>światło pomarańczowe</source>
        <translation>помаранчеве світло</translation>
    </message>
    <message>
        <source>światło czerwone</source>
        <translation>червоне світло</translation>
    </message>
    <message>
        <source>„predkosc=okres” nie pasuje do jednostek rzeczywistych: ta fala biegnie z prędkością światła</source>
        <translation>«predkosc=okres» не пасує до реальних одиниць: ця хвиля біжить зі швидкістю світла</translation>
    </message>
    <message>
        <source> j./s</source>
        <translation> од./с</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> м/с</translation>
    </message>
    <message>
        <source>Zapisz dane…</source>
        <translation>Зберегти дані…</translation>
    </message>
    <message>
        <source>Linijka: pokazana</source>
        <translation>Лінійка: показана</translation>
    </message>
    <message>
        <source>Linijka: ukryta</source>
        <translation>Лінійка: прихована</translation>
    </message>
    <message>
        <source>Grzbiet fali: zaznaczony</source>
        <translation>Гребінь хвилі: позначений</translation>
    </message>
    <message>
        <source>Grzbiet fali: bez zaznaczenia</source>
        <translation>Гребінь хвилі: без позначки</translation>
    </message>
    <message>
        <source>Linijka</source>
        <translation>Лінійка</translation>
    </message>
    <message>
        <source>linijka wzdłuż osi fali</source>
        <translation>лінійка вздовж осі хвилі</translation>
    </message>
    <message>
        <source>Grzbiet fali</source>
        <translation>Гребінь хвилі</translation>
    </message>
    <message>
        <source>zaznaczony grzbiet pola E</source>
        <translation>позначений гребінь поля E</translation>
    </message>
    <message>
        <source>Sonda: wyłączona</source>
        <translation>Зонд: вимкнено</translation>
    </message>
    <message>
        <source>Sonda: y = %1</source>
        <translation>Зонд: y = %1</translation>
    </message>
    <message>
        <source>Sonda i wykres</source>
        <translation>Зонд і графік</translation>
    </message>
    <message>
        <source>sonda na osi i wykres E i B w czasie</source>
        <translation>зонд на осі й графік E і B у часі</translation>
    </message>
    <message>
        <source>Sonda wstecz</source>
        <translation>Зонд назад</translation>
    </message>
    <message>
        <source>sonda wstecz wzdłuż osi</source>
        <translation>зонд назад уздовж осі</translation>
    </message>
    <message>
        <source>Sonda naprzód</source>
        <translation>Зонд уперед</translation>
    </message>
    <message>
        <source>sonda naprzód wzdłuż osi</source>
        <translation>зонд уперед уздовж осі</translation>
    </message>
    <message>
        <source>Położenie sondy</source>
        <translation>Положення зонда</translation>
    </message>
    <message>
        <source>E i B w y = %1</source>
        <translation>E і B в y = %1</translation>
    </message>
    <message>
        <source>Wzdłuż osi fali linijka z podziałką co %1.</source>
        <translation>Уздовж осі хвилі лінійка з поділками через %1.</translation>
    </message>
    <message>
        <source>Jeden grzbiet pola E jest zaznaczony.</source>
        <translation>Один гребінь поля E позначено.</translation>
    </message>
    <message>
        <source>Sonda w y = %1; pod obrazem wykres E i B w tym miejscu przez jeden okres.</source>
        <translation>Зонд в y = %1; під зображенням графік E і B у цьому місці протягом одного періоду.</translation>
    </message>
    <message>
        <source>Przepływ energii: pokazany</source>
        <translation>Потік енергії: показано</translation>
    </message>
    <message>
        <source>Przepływ energii: ukryty</source>
        <translation>Потік енергії: приховано</translation>
    </message>
    <message>
        <source>Polaryzacja: %1</source>
        <translation>Поляризація: %1</translation>
    </message>
    <message>
        <source>Fala: %1</source>
        <translation>Хвиля: %1</translation>
    </message>
    <message>
        <source>Polaryzacja: %1.</source>
        <translation>Поляризація: %1.</translation>
    </message>
    <message>
        <source>Fala stojąca: odbita od lustra w y = 225 j., E ma przy nim węzeł, a B strzałkę.</source>
        <translation>Стояча хвиля: відбита від дзеркала в y = 225 од., E має біля нього вузол, а B пучність.</translation>
    </message>
    <message>
        <source>Fioletowe strzałki wzdłuż osi: przepływ energii, wektor Poyntinga S.</source>
        <translation>Фіолетові стрілки вздовж осі: потік енергії, вектор Пойнтінга S.</translation>
    </message>
    <message>
        <source>Liniowa pionowa</source>
        <translation>Лінійна вертикальна</translation>
    </message>
    <message>
        <source>Liniowa pozioma</source>
        <translation>Лінійна горизонтальна</translation>
    </message>
    <message>
        <source>Liniowa skośna (45°)</source>
        <translation>Лінійна похила (45°)</translation>
    </message>
    <message>
        <source>Kołowa prawoskrętna</source>
        <translation>Колова правостороння</translation>
    </message>
    <message>
        <source>Kołowa lewoskrętna</source>
        <translation>Колова лівостороння</translation>
    </message>
    <message>
        <source>Eliptyczna prawoskrętna</source>
        <translation>Еліптична правостороння</translation>
    </message>
    <message>
        <source>Biegnąca</source>
        <translation>Біжуча</translation>
    </message>
    <message>
        <source>Stojąca (lustro w y = 225 j.)</source>
        <translation>Стояча (дзеркало в y = 225 од.)</translation>
    </message>
    <message>
        <source>Polaryzacja</source>
        <translation>Поляризація</translation>
    </message>
    <message>
        <source>Rodzaj fali</source>
        <translation>Вид хвилі</translation>
    </message>
    <message>
        <source>Przepływ energii</source>
        <translation>Потік енергії</translation>
    </message>
    <message>
        <source>przepływ energii: wektor Poyntinga S = E × B / μ₀</source>
        <translation>потік енергії: вектор Пойнтінга S = E × B / μ₀</translation>
    </message>
    <message>
        <source>Polaryzację wybiera się w menu obrazu. Liniowa pionowa: </source>
        <translation>Поляризацію вибирають у меню зображення. Лінійна вертикальна: </translation>
    </message>
    <message>
        <source> wzdłuż osi Z; liniowa pozioma: wzdłuż osi X; liniowa skośna: wzdłuż prostej pod kątem 45° między osiami X i Z.</source>
        <translation> вздовж осі Z; лінійна горизонтальна: вздовж осі X; лінійна похила: вздовж прямої під кутом 45° між осями X і Z.</translation>
    </message>
    <message>
        <source>Kołowa prawoskrętna: długość wektora E jest stała, a obraca się on zgodnie z ruchem wskazówek zegara dla obserwatora, do którego fala nadbiega (tak jak w podręcznikach optyki); kołowa lewoskrętna: w przeciwną stronę. Eliptyczna prawoskrętna: składowa X ma połowę amplitudy składowej Z i jest przesunięta o ćwierć okresu; obraca się jak kołowa prawoskrętna.</source>
        <translation>Колова правостороння: довжина вектора E стала, а обертається він за годинниковою стрілкою для спостерігача, до якого хвиля наближається (як у підручниках оптики); колова лівостороння: у протилежний бік. Еліптична правостороння: складова X має половину амплітуди складової Z і зсунута на чверть періоду; обертається як колова правостороння.</translation>
    </message>
    <message>
        <source> to wektor E obrócony o 90° wokół kierunku biegu fali, tak że E × B wskazuje kierunek Y.</source>
        <translation> — це вектор E, повернутий на 90° навколо напрямку руху хвилі, так що E × B вказує напрямок Y.</translation>
    </message>
    <message>
        <source>Fala stojąca (menu „Rodzaj fali”): fala odbija się od idealnego przewodnika (lustra) w y = 225 j. Pole E ma przy lustrze węzeł, a pole B strzałkę; są przesunięte o ćwierć okresu i o ćwierć długości fali. Suma fali i odbitej jest rysowana z amplitudą ustawioną suwakiem.</source>
        <translation>Стояча хвиля (меню «Вид хвилі»): хвиля відбивається від ідеального провідника (дзеркала) в y = 225 од. Поле E має біля дзеркала вузол, а поле B пучність; вони зсунуті на чверть періоду і на чверть довжини хвилі. Сума хвилі та відбитої малюється з амплітудою, встановленою повзунком.</translation>
    </message>
    <message>
        <source>⟨S⟩ / S maks. = %1</source>
        <translation>⟨S⟩ / S макс. = %1</translation>
    </message>
    <message>
        <source>%1 musi być jednym z: %2, a jest %3</source>
        <translation>%1 має бути одним із: %2, а є %3</translation>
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
        <translation>Використання: orvensa [ОПЦІЯ]...
Анімація електромагнітної хвилі.

  -h, --help     виводить цю довідку й завершує роботу
  -v, --version  виводить версію програми й завершує роботу
      --widok В  відкриває вигляд, як у посиланні сторінки, напр.
                 &apos;katz=417&amp;katp=23&amp;lambda=333&amp;amp=127&amp;takt=13&amp;pauza&apos;;
                 ключі: %1;
                 «Копіювати вигляд» у меню зображення дає такий текст
      --jezyk М  мова програми: pl (типово), en або uk; довідка
                 й помилки теж нею, хоч би де стояла ця опція

Програма приймає також звичайні опції бібліотеки Qt, наприклад
-platform НАЗВА, -display ЕКРАН або -style СТИЛЬ.

Код виходу: 0 після закриття вікна, 1 після команди «Вихід»,
2 у разі помилки в командному рядку або браку доступного екрана.
</translation>
    </message>
    <message>
        <source>E₀ = %1, B₀ ≙ %2</source>
        <translation>E₀ = %1, B₀ ≙ %2</translation>
    </message>
    <message>
        <source>W fali biegnącej, przy każdej polaryzacji, wektor </source>
        <translation>У біжучій хвилі, за будь-якої поляризації, вектор </translation>
    </message>
    <message>
        <source> W fali stojącej o polaryzacji liniowej wektor B jest prostopadły do E. Przy polaryzacji kołowej B jest równoległy do E (albo do niego przeciwny), więc S = 0 w każdym punkcie i w każdej chwili; przy eliptycznej E i B są równoległe tylko w niektórych chwilach.</source>
        <translation> У стоячій хвилі з лінійною поляризацією вектор B перпендикулярний до E. За колової поляризації B паралельний до E (або напрямлений протилежно), тож S = 0 у кожній точці й у кожну мить; за еліптичної E і B паралельні лише в окремі моменти.</translation>
    </message>
    <message>
        <source>Przepływ energii (klawisz P): fioletowe strzałki wzdłuż osi to wektor Poyntinga S = E × B / μ₀. W fali biegnącej S zawsze wskazuje kierunek Y; dla fali liniowej pulsuje, dla kołowej jest stały. W fali stojącej S zmienia zwrot (przy polaryzacji kołowej S = 0), a jego średnia w okresie wynosi zero.</source>
        <translation>Потік енергії (клавіша P): фіолетові стрілки вздовж осі — це вектор Пойнтінга S = E × B / μ₀. У біжучій хвилі S завжди вказує напрямок Y; для лінійної хвилі він пульсує, для колової сталий. У стоячій хвилі S змінює напрямок (за колової поляризації S = 0), а його середнє за період дорівнює нулю.</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>fala-lambda%1</source>
        <translation>khvylia-lambda%1</translation>
    </message>
    <message>
        <source>-takt%1</source>
        <translation>-takt%1</translation>
    </message>
    <message>
        <source>-stojaca</source>
        <translation>-stoiacha</translation>
    </message>
    <message>
        <source>-pozioma</source>
        <translation>-horyzontalna</translation>
    </message>
    <message>
        <source>-skosna</source>
        <translation>-pokhyla</translation>
    </message>
    <message>
        <source>-kolowa-prawa</source>
        <translation>-kolova-pravostoronnia</translation>
    </message>
    <message>
        <source>-kolowa-lewa</source>
        <translation>-kolova-livostoronnia</translation>
    </message>
    <message>
        <source>-eliptyczna</source>
        <translation>-eliptychna</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>немає такої теки</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu</source>
        <translation>немає дозволу на запис</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>файлова система лише для читання</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>Pole w V/m: pokazane</source>
        <translation>Поле у В/м: показано</translation>
    </message>
    <message>
        <source>Pole w V/m: w jednostkach modelu</source>
        <translation>Поле у В/м: в одиницях моделі</translation>
    </message>
    <message>
        <source> V/m</source>
        <translation> В/м</translation>
    </message>
    <message>
        <source>Pole w V/m</source>
        <translation>Поле у В/м</translation>
    </message>
    <message>
        <source>Amplituda pola E₀</source>
        <translation>Амплітуда поля E₀</translation>
    </message>
    <message>
        <source>Pole w V/m (menu obrazu, w jednostkach rzeczywistych): wartości i wykres podają amplitudę E₀ w V/m, B₀ = E₀/c w teslach i natężenie fali I = ½cε₀E₀² w W/m², czyli średni w okresie przepływ energii. Każde pasmo zaczyna od typowego źródła: fale radiowe od stacji UKF odbieranej w mieście (5 mV/m), mikrofale od wnętrza kuchenki mikrofalowej (3 kV/m), podczerwień od promieniowania ciała o temperaturze pokojowej (600 V/m), światło od Słońca przy powierzchni Ziemi, około 1 kW/m² (870 V/m), promieniowanie X od wiązki lampy rentgenowskiej (30 V/m). Inną amplitudę podaje klucz widoku e0 (w V/m); suwak amplitudy zmienia ją tak jak rysunek.</source>
        <translation>Поле у В/м (меню зображення, у реальних одиницях): значення і графік подають амплітуду E₀ у В/м, B₀ = E₀/c у теслах та інтенсивність хвилі I = ½cε₀E₀² у Вт/м², тобто середній за період потік енергії. Кожен діапазон починає з типового джерела: радіохвилі — від УКХ-станції, яку приймають у місті (5 мВ/м), мікрохвилі — від нутрощів мікрохвильової печі (3 кВ/м), інфрачервоне — від випромінювання тіла кімнатної температури (600 В/м), світло — від Сонця біля поверхні Землі, близько 1 кВт/м² (870 В/м), рентгенівське — від пучка рентгенівської трубки (30 В/м). Іншу амплітуду задає ключ виду e0 (у В/м); повзунок амплітуди змінює її так само, як рисунок.</translation>
    </message>
    <message>
        <source> µV/m</source>
        <translation> мкВ/м</translation>
    </message>
    <message>
        <source> mV/m</source>
        <translation> мВ/м</translation>
    </message>
    <message>
        <source> kV/m</source>
        <translation> кВ/м</translation>
    </message>
    <message>
        <source> MV/m</source>
        <translation> МВ/м</translation>
    </message>
    <message>
        <source> fT</source>
        <translation> фТл</translation>
    </message>
    <message>
        <source> pT</source>
        <translation> пТл</translation>
    </message>
    <message>
        <source> nT</source>
        <translation> нТл</translation>
    </message>
    <message>
        <source> µT</source>
        <translation> мкТл</translation>
    </message>
    <message>
        <source> mT</source>
        <translation> мТл</translation>
    </message>
    <message>
        <source> T</source>
        <translation> Тл</translation>
    </message>
    <message>
        <source> fW/m²</source>
        <translation> фВт/м²</translation>
    </message>
    <message>
        <source> pW/m²</source>
        <translation> пВт/м²</translation>
    </message>
    <message>
        <source> nW/m²</source>
        <translation> нВт/м²</translation>
    </message>
    <message>
        <source> µW/m²</source>
        <translation> мкВт/м²</translation>
    </message>
    <message>
        <source> mW/m²</source>
        <translation> мВт/м²</translation>
    </message>
    <message>
        <source> W/m²</source>
        <translation> Вт/м²</translation>
    </message>
    <message>
        <source> kW/m²</source>
        <translation> кВт/м²</translation>
    </message>
    <message>
        <source> MW/m²</source>
        <translation> МВт/м²</translation>
    </message>
    <message>
        <source> GW/m²</source>
        <translation> ГВт/м²</translation>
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
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>%1 musi być liczbą od %2 do %3 (z kropką dziesiętną), a jest %4</source>
        <translation>%1 має бути числом від %2 до %3 (з десятковою крапкою), а є %4</translation>
    </message>
    <message>
        <source>„e0” wymaga jednostek rzeczywistych: w jednostkach modelu pole nie ma wartości w V/m</source>
        <translation>«e0» потребує реальних одиниць: в одиницях моделі поле не має значення у В/м</translation>
    </message>
    <message>
        <source>Stoper: start</source>
        <translation>Секундомір: старт</translation>
    </message>
    <message>
        <source>Stoper: stop</source>
        <translation>Секундомір: стоп</translation>
    </message>
    <message>
        <source>Stoper: wyzerowany</source>
        <translation>Секундомір: скинуто</translation>
    </message>
    <message>
        <source>Stoper</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>stoper: start, stop, zero</source>
        <translation>секундомір: старт, стоп, скидання</translation>
    </message>
    <message>
        <source>Start stopera</source>
        <translation>Старт секундоміра</translation>
    </message>
    <message>
        <source>Stoper: %1</source>
        <translation>Секундомір: %1</translation>
    </message>
    <message>
        <source>grzbiet przebył %1</source>
        <translation>гребінь пройшов %1</translation>
    </message>
    <message>
        <source>czas fali = %1</source>
        <translation>час хвилі = %1</translation>
    </message>
    <message>
        <source>tempo %1 razy wolniejsze</source>
        <translation>темп у %1 рази повільніший</translation>
    </message>
    <message>
        <source>Zapisz jako SVG…</source>
        <translation>Зберегти як SVG…</translation>
    </message>
    <message>
        <source>Zapisz film…</source>
        <translation>Зберегти відео…</translation>
    </message>
    <message>
        <source>Stop stopera</source>
        <translation>Стоп секундоміра</translation>
    </message>
    <message>
        <source>„stoperdo” wymaga klucza „stoper”: zatrzymać można tylko puszczony stoper</source>
        <translation>«stoperdo» потребує ключа «stoper»: зупинити можна лише запущений секундомір</translation>
    </message>
    <message>
        <source>Druga sonda w y = %1, jej E na wykresie linią przerywaną; wartości podają różnicę faz Δφ między sondami.</source>
        <translation>Другий зонд в y = %1, його E на графіку штриховою лінією; значення показують різницю фаз Δφ між зондами.</translation>
    </message>
    <message>
        <source>Druga sonda: y = %1</source>
        <translation>Другий зонд: y = %1</translation>
    </message>
    <message>
        <source>Druga sonda: wyłączona</source>
        <translation>Другий зонд: вимкнено</translation>
    </message>
    <message>
        <source>Druga sonda</source>
        <translation>Другий зонд</translation>
    </message>
    <message>
        <source>druga sonda: jej E na wykresie i różnica faz Δφ</source>
        <translation>другий зонд: його E на графіку й різниця фаз Δφ</translation>
    </message>
    <message>
        <source>Położenie drugiej sondy</source>
        <translation>Положення другого зонда</translation>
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
        <translation>Δφ: немає сигналу</translation>
    </message>
    <message>
        <source>Usunięto: %1</source>
        <translation>Вилучено: %1</translation>
    </message>
    <message>
        <source>Na drodze fali: nic</source>
        <translation>На шляху хвилі: нічого</translation>
    </message>
    <message>
        <source>%1 w y = %2</source>
        <translation>%1 у y = %2</translation>
    </message>
    <message>
        <source>%1 w y = %2: %3</source>
        <translation>%1 у y = %2: %3</translation>
    </message>
    <message>
        <source>Polaryzator</source>
        <translation>Поляризатор</translation>
    </message>
    <message>
        <source>Płytka ćwierćfalowa</source>
        <translation>Чвертьхвильова пластинка</translation>
    </message>
    <message>
        <source>Płytka półfalowa</source>
        <translation>Півхвильова пластинка</translation>
    </message>
    <message>
        <source>Szkło</source>
        <translation>Скло</translation>
    </message>
    <message>
        <source>Lustro</source>
        <translation>Дзеркало</translation>
    </message>
    <message>
        <source>Usuń element</source>
        <translation>Вилучити елемент</translation>
    </message>
    <message>
        <source>Usuń wszystkie</source>
        <translation>Вилучити всі</translation>
    </message>
    <message>
        <source>Element: mniej</source>
        <translation>Елемент: менше</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 5° albo n o 0,05 mniej</source>
        <translation>елемент на шляху хвилі: кут на 5° або n на 0,05 менше</translation>
    </message>
    <message>
        <source>Element: więcej</source>
        <translation>Елемент: більше</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 5° albo n o 0,05 więcej</source>
        <translation>елемент на шляху хвилі: кут на 5° або n на 0,05 більше</translation>
    </message>
    <message>
        <source>Element: trochę mniej</source>
        <translation>Елемент: трохи менше</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 1° albo n o 0,01 mniej</source>
        <translation>елемент на шляху хвилі: кут на 1° або n на 0,01 менше</translation>
    </message>
    <message>
        <source>Element: trochę więcej</source>
        <translation>Елемент: трохи більше</translation>
    </message>
    <message>
        <source>element na drodze fali: kąt o 1° albo n o 0,01 więcej</source>
        <translation>елемент на шляху хвилі: кут на 1° або n на 0,01 більше</translation>
    </message>
    <message>
        <source>Wybrany element</source>
        <translation>Вибраний елемент</translation>
    </message>
    <message>
        <source>Położenie elementu</source>
        <translation>Положення елемента</translation>
    </message>
    <message>
        <source>Na drodze fali</source>
        <translation>На шляху хвилі</translation>
    </message>
    <message>
        <source>Na drodze fali: %1.</source>
        <translation>На шляху хвилі: %1.</translation>
    </message>
    <message>
        <source>Na drodze fali (menu obrazu) stoi do czterech elementów w poprzek osi Y. Przeciąga się je wzdłuż osi; kółko myszy nad elementem, klawisze Q i E albo obrót dwoma palcami obracają go o 5° (z klawiszem Shift o 1°), a szkłu zmieniają n o 0,05 (0,01). Kąt θ osi polaryzatora i osi szybkiej płytki mierzy się od osi Z w stronę osi X, od 0° do 180°; θ i θ + 180° to ta sama oś.</source>
        <translation>На шляху хвилі (меню зображення) впоперек осі Y стоять до чотирьох елементів. Їх перетягують уздовж осі; коліщатко миші над елементом, клавіші Q та E або поворот двома пальцями повертають його на 5° (з клавішею Shift на 1°), а склу змінюють n на 0,05 (0,01). Кут θ осі поляризатора та швидкої осі пластинки відлічують від осі Z у бік осі X, від 0° до 180°; θ і θ + 180° — та сама вісь.</translation>
    </message>
    <message>
        <source>%1 w %2 musi być liczbą całkowitą od %3 do %4</source>
        <translation>%1 у %2 має бути цілим числом від %3 до %4</translation>
    </message>
    <message>
        <source>rodzaj elementu w „tor” musi być jednym z: %1, a jest %2</source>
        <translation>вид елемента в «tor» має бути одним із: %1, а є %2</translation>
    </message>
    <message>
        <source>element %1 w „tor” musi mieć postać %2</source>
        <translation>елемент %1 у «tor» має мати вигляд %2</translation>
    </message>
    <message>
        <source>„tor” może mieć najwyżej %1 elementy, a ma %2</source>
        <translation>«tor» може містити щонайбільше %1 елементи, а містить %2</translation>
    </message>
    <message>
        <source>w %1 druga ściana szkła musi leżeć dalej niż pierwsza</source>
        <translation>у %1 друга грань скла має лежати далі, ніж перша</translation>
    </message>
    <message>
        <source>szkło %1 zachodzi na szkło %2</source>
        <translation>скло %1 заходить на скло %2</translation>
    </message>
    <message>
        <source>%1 i %2 stoją w tym samym miejscu</source>
        <translation>%1 і %2 стоять в одному місці</translation>
    </message>
    <message>
        <source>%1 stoi na ścianie szkła %2</source>
        <translation>%1 стоїть на грані скла %2</translation>
    </message>
    <message>
        <source>„sonda2” wymaga klucza „sonda”: druga sonda stoi tylko obok pierwszej</source>
        <translation>«sonda2» потребує ключа «sonda»: другий зонд стоїть лише поруч із першим</translation>
    </message>
    <message>
        <source>W rogu nad wykresem widok od czoła: droga końca wektora E w sondzie przez okres, widziana pod prąd fali.</source>
        <translation>У куті над графіком вигляд спереду: шлях кінця вектора E в зонді протягом періоду, видимий назустріч хвилі.</translation>
    </message>
    <message>
        <source>Widok od czoła</source>
        <translation>Вигляд спереду</translation>
    </message>
    <message>
        <source>widok od czoła: koniec wektora E w sondzie przez okres</source>
        <translation>вигляд спереду: кінець вектора E в зонді протягом періоду</translation>
    </message>
    <message>
        <source>Widok od czoła: pokazany</source>
        <translation>Вигляд спереду: показано</translation>
    </message>
    <message>
        <source>Widok od czoła: ukryty</source>
        <translation>Вигляд спереду: приховано</translation>
    </message>
    <message>
        <source>Widok od czoła (klawisz O, przy sondzie): w rogu obrazu droga końca wektora E w miejscu sondy przez jeden okres, tak jak widzi ją obserwator, do którego fala nadbiega: oś Z w górę, oś X w lewo. Strzałka na drodze pokazuje kierunek obrotu: fala prawoskrętna obraca się zgodnie z ruchem wskazówek zegara, od osi X ku osi Z, lewoskrętna przeciwnie; liniowa rysuje odcinek. Czerwona strzałka to E w tej chwili, niebieska B.</source>
        <translation>Вигляд спереду (клавіша O, із зондом): у куті зображення шлях кінця вектора E в місці зонда протягом одного періоду, як його бачить спостерігач, до якого хвиля наближається: вісь Z угору, вісь X ліворуч. Стрілка на шляху показує напрямок обертання: правостороння хвиля обертається за годинниковою стрілкою, від осі X до осі Z, лівостороння — навпаки; лінійна малює відрізок. Червона стрілка — це E в цю мить, синя — B.</translation>
    </message>
    <message>
        <source>Polaryzator przepuszcza składową E wzdłuż swojej osi, a resztę pochłania. Płytka ćwierćfalowa i półfalowa opóźniają składową wzdłuż osi wolnej (prostopadłej do szybkiej) o ćwierć i o pół okresu, nie tracąc energii. Szkło o współczynniku załamania n: w nim fala ma długość λ/n i prędkość c/n, a na każdej ściance część fali się odbija. Lustro to idealny przewodnik: E = 0 na nim i dalej nic nie przechodzi. Wartości podają I/I₀, średni przepływ energii za każdym elementem jako część fali padającej, oraz części odbitą R i przepuszczoną T.</source>
        <translation>Поляризатор пропускає складову E вздовж своєї осі, а решту поглинає. Чвертьхвильова та півхвильова пластинки затримують складову вздовж повільної осі (перпендикулярної до швидкої) на чверть і на половину періоду, не втрачаючи енергії. Скло з показником заломлення n: у ньому довжина хвилі λ/n, а швидкість c/n, і на кожній грані частина хвилі відбивається. Дзеркало — ідеальний провідник: E = 0 на ньому, і далі нічого не проходить. Значення показують I/I₀ — середній потік енергії за кожним елементом як частку падної хвилі, а також відбиту частку R і пропущену T.</translation>
    </message>
    <message>
        <source>od czoła</source>
        <translation>назустріч хвилі</translation>
    </message>
    <message>
        <source>y = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>Wybrany element: %1.</source>
        <translation>Вибраний елемент: %1.</translation>
    </message>
    <message>
        <source>Następny element</source>
        <translation>Наступний елемент</translation>
    </message>
    <message>
        <source>następny element na drodze fali</source>
        <translation>наступний елемент на шляху хвилі</translation>
    </message>
    <message>
        <source>Poprzedni element</source>
        <translation>Попередній елемент</translation>
    </message>
    <message>
        <source>poprzedni element na drodze fali</source>
        <translation>попередній елемент на шляху хвилі</translation>
    </message>
    <message>
        <source>Element wstecz</source>
        <translation>Елемент назад</translation>
    </message>
    <message>
        <source>element wstecz wzdłuż osi o 5 j.</source>
        <translation>елемент назад уздовж осі на 5 од.</translation>
    </message>
    <message>
        <source>Element naprzód</source>
        <translation>Елемент уперед</translation>
    </message>
    <message>
        <source>element naprzód wzdłuż osi o 5 j.</source>
        <translation>елемент уперед уздовж осі на 5 од.</translation>
    </message>
    <message>
        <source>Element trochę wstecz</source>
        <translation>Елемент трохи назад</translation>
    </message>
    <message>
        <source>element wstecz wzdłuż osi o 1 j.</source>
        <translation>елемент назад уздовж осі на 1 од.</translation>
    </message>
    <message>
        <source>Element trochę naprzód</source>
        <translation>Елемент трохи вперед</translation>
    </message>
    <message>
        <source>element naprzód wzdłuż osi o 1 j.</source>
        <translation>елемент уперед уздовж осі на 1 од.</translation>
    </message>
    <message>
        <source>⟨S⟩ / S maks. = %1 (y = %2)</source>
        <translation>⟨S⟩ / S макс. = %1 (y = %2)</translation>
    </message>
    <message>
        <source>%1 od y = %2 do końca osi i dalej: %3</source>
        <translation>%1 від y = %2 до кінця осі й далі: %3</translation>
    </message>
    <message>
        <source>%1 od y = %2 do y = %3: %4</source>
        <translation>%1 від y = %2 до y = %3: %4</translation>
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
        <translation>Для вчителя</translation>
    </message>
</context>
<context>
    <name>orvensa-klatka</name>
    <message>
        <source>%1 musi być liczbą całkowitą od %2 do %3</source>
        <translation>%1 має бути цілим числом від %2 до %3</translation>
    </message>
    <message>
        <source>K musi być liczbą od %1 do %2, na przykład 1.5</source>
        <translation>K має бути числом від %1 до %2, наприклад 1.5</translation>
    </message>
    <message>
        <source>Użycie: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>błędny widok: %1</source>
        <translation>неправильний вигляд: %1</translation>
    </message>
    <message>
        <source>opcja --jezyk przyjmuje pl, en albo uk</source>
        <translation>опція --jezyk приймає pl, en або uk</translation>
    </message>
    <message>
        <source>nieznana opcja %1</source>
        <translation>невідома опція %1</translation>
    </message>
    <message>
        <source>nie udało się zakodować obrazu PNG</source>
        <translation>не вдалося закодувати зображення PNG</translation>
    </message>
    <message>
        <source>nie można zapisać %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>opcję %1 podano więcej niż raz</source>
        <translation>опцію %1 вказано більше одного разу</translation>
    </message>
    <message>
        <source>nie można wypisać wartości</source>
        <translation>не вдалося вивести значення</translation>
    </message>
    <message>
        <source>takty</source>
        <translation>такти</translation>
    </message>
    <message>
        <source>orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] [--widok WIDOK] [--jezyk pl|en|uk] [--] PLIK [katz katp lambda amp takty]
       orvensa-klatka --wartosci [--widok WIDOK] [--jezyk pl|en|uk]</source>
        <translation>orvensa-klatka [--gif|--svg|--webm|--csv] [--bezstratnie] [--skala K] [--widok ВИГЛЯД] [--jezyk pl|en|uk] [--] ФАЙЛ [katz katp lambda amp такти]
       orvensa-klatka --wartosci [--widok ВИГЛЯД] [--jezyk pl|en|uk]</translation>
    </message>
    <message>
        <source>nie udało się zakodować filmu: %1</source>
        <translation>не вдалося закодувати відео: %1</translation>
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
        <translation>Використання: %1
Малює один кадр електромагнітної хвилі у файл PNG або цілий період
хвилі в анімований файл GIF (250 кадрів; за сталої швидкості стільки,
скільки потрібно, щоб анімація плавно зациклювалася) або у відео WebM.

  --gif        анімація GIF замість зображення PNG
  --svg        векторне зображення SVG замість PNG: лінії, многокутники
               і текст, для друку
  --webm       відео WebM (VP9) для презентацій: цикл анімації GIF,
               25 кадрів на секунду, щонайменше 10 с
  --bezstratnie
               з --webm: відео без втрат, кадри точно такі, як у PNG
  --csv        числа зображення у файл CSV: складові полів біля кожної
               стрілки, у форматі електронної таблиці цієї мови
  --wartosci   виводить значення із зображення (λ, T, f, v …), по одному
               в рядку, без файлу
  --skala K    зображення в K разів більше, від 1 до 4, також дробове (1.5),
               намальоване детальніше
  --widok W    вигляд, як у посиланні сторінки, наприклад
               katz=417&amp;katp=23&amp;lambda=333&amp;amp=127&amp;takt=13&amp;pauza,
               замість чисел після назви файлу; ключі: %8
  --jezyk J    мова довідки й помилок: pl (типово), en або uk
  --           кінець опцій: далі лише файл і числа
  --help       ця довідка
  --version    версія програми

katz %2, katp %3, lambda %4, amp %5, такти %6;
типово %7, як під час запуску програми.
Код виходу: 0 записано, 1 не вдалося записати, 2 неправильний виклик.
</translation>
    </message>
</context>
<context>
    <name>orvensa::Prezentacja</name>
    <message>
        <source>Orvensa — pełny ekran</source>
        <translation>Orvensa — повний екран</translation>
    </message>
    <message>
        <source>Fala elektromagnetyczna</source>
        <translation>Електромагнітна хвиля</translation>
    </message>
</context>
<context>
    <name>orvensa::SkrotyKlawiszowe</name>
    <message>
        <source>Skróty klawiszowe</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Klawisze działają w oknie i na pełnym ekranie, gdy nie jest otwarte żadne menu ani okno dialogowe.</source>
        <translation>Клавіші діють у вікні та на повному екрані, коли не відкрито жодного меню чи діалогового вікна.</translation>
    </message>
    <message>
        <source>Klawisz albo gest</source>
        <translation>Клавіша або жест</translation>
    </message>
    <message>
        <source>Działanie</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>orvensa::TForm1</name>
    <message>
        <source>Zapisz obraz</source>
        <translation>Зберегти рисунок</translation>
    </message>
    <message>
        <source>Obrazy PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Zapisz animację</source>
        <translation>Зберегти анімацію</translation>
    </message>
    <message>
        <source>Animacje GIF (*.gif)</source>
        <translation>Анімації GIF (*.gif)</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Kierunek obserwacji</source>
        <translation>Напрям огляду</translation>
    </message>
    <message>
        <source>Fala elektromagnetyczna</source>
        <translation>Електромагнітна хвиля</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Зберегти дані</translation>
    </message>
    <message>
        <source>Dane CSV (*.csv)</source>
        <translation>Дані CSV (*.csv)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Przeciągnij obraz: w poziomie obrót, w pionie perspektywa.&lt;/p&gt;&lt;p&gt;Prawy przycisk myszy albo klawisz Menu: menu obrazu (%1).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Перетягніть рисунок: по горизонталі — обертання, по вертикалі — перспектива.&lt;/p&gt;&lt;p&gt;Права кнопка миші або клавіша Menu: меню рисунка (%1).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zapisz jako SVG</source>
        <translation>Зберегти як SVG</translation>
    </message>
    <message>
        <source>Obrazy SVG (*.svg)</source>
        <translation>Зображення SVG (*.svg)</translation>
    </message>
    <message>
        <source>Zapisz film</source>
        <translation>Зберегти відео</translation>
    </message>
    <message>
        <source>Filmy WebM (*.webm)</source>
        <translation>Відео WebM (*.webm)</translation>
    </message>
    <message>
        <source>Dla nauczyciela</source>
        <translation>Для вчителя</translation>
    </message>
    <message>
        <source>Nie znaleziono materiałów dla nauczyciela: %1</source>
        <translation>Матеріали для вчителя не знайдено: %1</translation>
    </message>
</context>
<context>
    <name>orvensa::Tform2</name>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>orvensa::Tform3</name>
    <message>
        <source>Opis programu</source>
        <translation>Опис програми</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Відкрити вебсайт</translation>
    </message>
</context>
<context>
    <name>orvensa::Zapisywanie</name>
    <message>
        <source>Nie udało się zapisać pliku „%1”.

%2</source>
        <translation>Не вдалося зберегти файл «%1».

%2</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Зберегти рисунок</translation>
    </message>
    <message>
        <source>Nie udało się zakodować obrazu PNG.</source>
        <translation>Не вдалося закодувати зображення PNG.</translation>
    </message>
    <message>
        <source>Zapisz animację</source>
        <translation>Зберегти анімацію</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Zapisywanie animacji: %1…</source>
        <translation>Збереження анімації: %1…</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Зберегти дані</translation>
    </message>
    <message>
        <source>Zapisz jako SVG</source>
        <translation>Зберегти як SVG</translation>
    </message>
    <message>
        <source>Zapisz film</source>
        <translation>Зберегти відео</translation>
    </message>
    <message>
        <source>Zapisywanie filmu: %1 s, %2…</source>
        <translation>Збереження відео: %1 с, %2…</translation>
    </message>
</context>
<context>
    <name>strona</name>
    <message>
        <source>Orvensa: fala elektromagnetyczna</source>
        <translation>Orvensa: електромагнітна хвиля</translation>
    </message>
    <message>
        <source>Animacja fali potrzebuje JavaScriptu i WebAssembly. Włącz JavaScript w przeglądarce i odśwież stronę.</source>
        <translation>Анімації потрібні JavaScript і WebAssembly. Увімкніть JavaScript у браузері й оновіть сторінку.</translation>
    </message>
    <message>
        <source>Program został zakończony.</source>
        <translation>Програму завершено.</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation>Запустити знову</translation>
    </message>
    <message>
        <source>Klawisze działają, gdy nie jest otwarte żadne menu ani okno.</source>
        <translation>Клавіші діють, коли не відкрито жодного меню чи вікна.</translation>
    </message>
    <message>
        <source>Menu programu</source>
        <translation>Меню програми</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Zamknij uwagę</source>
        <translation>Закрити повідомлення</translation>
    </message>
    <message>
        <source>Zamknij pełny ekran</source>
        <translation>Вийти з повного екрана</translation>
    </message>
    <message>
        <source>Sterowanie animacją</source>
        <translation>Керування анімацією</translation>
    </message>
    <message>
        <source>Obraz</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Obraz skopiowano.</source>
        <translation>Рисунок скопійовано.</translation>
    </message>
    <message>
        <source>Nie udało się skopiować obrazu.</source>
        <translation>Не вдалося скопіювати рисунок.</translation>
    </message>
    <message>
        <source>Pominięto odnośnik, bo %1. Pokazano widok domyślny.</source>
        <translation>Посилання пропущено, бо %1. Показано типовий вигляд.</translation>
    </message>
    <message>
        <source>Odnośnik skopiowano.</source>
        <translation>Посилання скопійовано.</translation>
    </message>
    <message>
        <source>Pełny ekran jest tu niedostępny.</source>
        <translation>Повний екран тут недоступний.</translation>
    </message>
    <message>
        <source>Dostępna nowa wersja — odśwież</source>
        <translation>Доступна нова версія — оновіть</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Animacja nie może działać: %1 Odśwież stronę albo użyj nowszej przeglądarki.</source>
        <translation>Анімація не може працювати: %1 Оновіть сторінку або скористайтеся новішим браузером.</translation>
    </message>
    <message>
        <source>ta przeglądarka nie obsługuje WebAssembly.</source>
        <translation>цей браузер не підтримує WebAssembly.</translation>
    </message>
    <message>
        <source>nie udało się wczytać modułu programu.</source>
        <translation>не вдалося завантажити модуль програми.</translation>
    </message>
    <message>
        <source>Animacja nie uruchomiła się. Strona musi być otwarta z serwera (adres zaczyna się od http:// albo https://), a nie z pliku na dysku, w przeglądarce z włączonym JavaScriptem i WebAssembly.</source>
        <translation>Анімація не запустилася. Сторінку треба відкрити із сервера (адреса починається з http:// або https://), а не з файлу на диску, у браузері з увімкненими JavaScript і WebAssembly.</translation>
    </message>
    <message>
        <source>(stopnie)</source>
        <translation>(градуси)</translation>
    </message>
    <message>
        <source>Klatka %1</source>
        <translation>Кадр %1</translation>
    </message>
    <message>
        <source>Przeglądarka nie pozwoliła skopiować odnośnika. Skopiuj go ręcznie: Ctrl+C.</source>
        <translation>Браузер не дозволив скопіювати посилання. Скопіюйте його вручну: Ctrl+C.</translation>
    </message>
    <message>
        <source>Pobieranie pliku %1</source>
        <translation>Завантаження файлу %1</translation>
    </message>
    <message>
        <source>Pełny ekran: włączony</source>
        <translation>Повний екран: увімкнено</translation>
    </message>
    <message>
        <source>Pełny ekran: wyłączony</source>
        <translation>Повний екран: вимкнено</translation>
    </message>
    <message>
        <source>Film VP9 4:2:0 z kodera przeglądarki, bez trybu bezstratnego: film bez strat zapisuje program na komputerze (orvensa-klatka --webm --bezstratnie).</source>
        <translation>Відео VP9 4:2:0 з кодера браузера, без режиму без втрат: відео без втрат зберігає програма на комп’ютері (orvensa-klatka --webm --bezstratnie).</translation>
    </message>
    <message>
        <source>Nie udało się zapisać filmu.</source>
        <translation>Не вдалося зберегти відео.</translation>
    </message>
    <message>
        <source>Ta przeglądarka nie zapisuje filmów: nie ma w niej WebCodecs.</source>
        <translation>Цей браузер не зберігає відео: у ньому немає WebCodecs.</translation>
    </message>
    <message>
        <source>Ta przeglądarka nie zapisuje filmów: nie koduje VP9.</source>
        <translation>Цей браузер не зберігає відео: він не кодує VP9.</translation>
    </message>
</context>
</TS>
