// The three lessons in the program's three languages: what each sheet says,
// the view each task opens, and which of the program's numbers its key gives.
// The numbers themselves are never written here: generuj.mjs asks the frame
// tool for them when the sheets are built.
//
// A key's entry names a quantity the generator knows how to take from the
// program (see `wielkosci` in generuj.mjs) and a label per language.

const podpisy = {
    lambda: { pl: 'długość fali λ', en: 'wavelength λ', uk: 'довжина хвилі λ' },
    f: { pl: 'częstotliwość f', en: 'frequency f', uk: 'частота f' },
    T: { pl: 'okres T', en: 'period T', uk: 'період T' },
    v: { pl: 'prędkość fali v', en: 'speed of the wave v', uk: 'швидкість хвилі v' },
    polowa: { pl: 'odległość sąsiednich węzłów λ/2', en: 'spacing of neighbouring nodes λ/2',
        uk: 'відстань між сусідніми вузлами λ/2' },
    odstepStrzalek: { pl: 'odległość sąsiednich strzałek (gorących miejsc) λ/2',
        en: 'spacing of neighbouring antinodes (hot spots) λ/2',
        uk: 'відстань між сусідніми пучностями (гарячими місцями) λ/2' },
    cwierc: { pl: 'ćwierć okresu T/4', en: 'a quarter of the period T/4', uk: 'чверть періоду T/4' },
    sonda: { pl: 'położenie sondy y', en: 'the probe’s place y', uk: 'положення зонда y' },
    emax: { pl: 'największe |E| w sondzie', en: 'largest |E| at the probe', uk: 'найбільше |E| у зонді' },
    bmax: { pl: 'największe |B| w sondzie', en: 'largest |B| at the probe', uk: 'найбільше |B| у зонді' },
    exmax: { pl: 'amplituda składowej Eₓ', en: 'amplitude of the component Eₓ', uk: 'амплітуда складової Eₓ' },
    ezmax: { pl: 'amplituda składowej E_z', en: 'amplitude of the component E_z', uk: 'амплітуда складової E_z' },
    opoznienie: { pl: 'o ile E_z spóźnia się za Eₓ', en: 'how far E_z lags behind Eₓ',
        uk: 'на скільки E_z відстає від Eₓ' },
};

// Lesson 1's lines to write on: the measured wavelength and what follows from it.
const wierszeLambdaFT = ['λ = ', 'f = c/λ = ', 'T = 1/f = '];

// A view as the page's link carries it: the four settings first, then the rest.
const widok = (reszta) => `katz=330&katp=45&${reszta}`;

export const lekcje = [
    {
        nr: 1,
        tytul: {
            pl: 'Widmo fal elektromagnetycznych: λ, f i c',
            en: 'The electromagnetic spectrum: λ, f and c',
            uk: 'Спектр електромагнітних хвиль: λ, f і c',
        },
        cele: {
            pl: ['odczytujesz długość fali z linijki w prawdziwych jednostkach;',
                'obliczasz częstotliwość i okres z zależności c = λ·f i T = 1/f;',
                'porównujesz rzędy wielkości fal radiowych, mikrofal, światła i promieni X.'],
            en: ['you read a wavelength off the scale in real units;',
                'you work out the frequency and the period from c = λ·f and T = 1/f;',
                'you compare the orders of magnitude of radio waves, microwaves, light and X-rays.'],
            uk: ['зчитуєш довжину хвилі з лінійки в справжніх одиницях;',
                'обчислюєш частоту й період із залежностей c = λ·f і T = 1/f;',
                'порівнюєш порядки величин радіохвиль, мікрохвиль, світла й рентгенівських променів.'],
        },
        teoria: {
            pl: '<p>Wszystkie fale elektromagnetyczne biegną w próżni z tą samą prędkością <b>c = 299 792 458 m/s ≈ 3,00·10⁸ m/s</b>. Różnią się długością fali λ, czyli odległością między sąsiednimi grzbietami. Przez jeden okres T fala przesuwa się o jedną długość fali, więc</p><p class="wzor">c = λ / T = λ · f,&nbsp;&nbsp;&nbsp;f = 1 / T.</p><p>Im krótsza fala, tym większa częstotliwość. W programie menu <i>Jednostki</i> nadaje jednej jednostce modelu prawdziwą długość (np. 1 j. = 0,5 mm dla mikrofal), <i>Linijka</i> pokazuje podziałkę wzdłuż osi fali, a <i>Grzbiet fali</i> zaznacza jeden grzbiet pola E.</p>',
            en: '<p>All electromagnetic waves travel in a vacuum at the same speed <b>c = 299 792 458 m/s ≈ 3.00·10⁸ m/s</b>. They differ in their wavelength λ, the distance between neighbouring crests. In one period T the wave moves on by one wavelength, so</p><p class="wzor">c = λ / T = λ · f,&nbsp;&nbsp;&nbsp;f = 1 / T.</p><p>The shorter the wave, the higher its frequency. In the program the <i>Units</i> menu gives one unit of the model a real length (e.g. 1 u. = 0.5 mm for microwaves), the <i>Scale</i> shows a ruler along the axis of travel, and <i>Crest</i> marks one crest of the field E.</p>',
            uk: '<p>Усі електромагнітні хвилі поширюються у вакуумі з однаковою швидкістю <b>c = 299 792 458 м/с ≈ 3,00·10⁸ м/с</b>. Вони різняться довжиною хвилі λ — відстанню між сусідніми гребенями. За один період T хвиля зміщується на одну довжину хвилі, тому</p><p class="wzor">c = λ / T = λ · f,&nbsp;&nbsp;&nbsp;f = 1 / T.</p><p>Що коротша хвиля, то більша її частота. У програмі меню <i>Одиниці</i> надає одній одиниці моделі справжню довжину (напр. 1 од. = 0,5 мм для мікрохвиль), <i>Лінійка</i> показує шкалу вздовж осі хвилі, а <i>Гребінь хвилі</i> позначає один гребінь поля E.</p>',
        },
        zadania: [
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=radio&linijka&grzbiet'),
                tresc: {
                    pl: '<b>Radio UKF.</b> Zmierz linijką długość fali: odległość od zaznaczonego grzbietu do następnego. Oblicz częstotliwość i okres. Czy taką falę odbierze radio FM (87,5–108 MHz)?',
                    en: '<b>FM radio.</b> Measure the wavelength with the scale: from the marked crest to the next one. Work out the frequency and the period. Would an FM radio (87.5–108 MHz) pick this wave up?',
                    uk: '<b>УКХ-радіо.</b> Виміряй лінійкою довжину хвилі: від позначеного гребеня до наступного. Обчисли частоту й період. Чи прийме таку хвилю FM-радіо (87,5–108 МГц)?',
                },
                miejsce: wierszeLambdaFT,
                klucz: ['lambda', 'f', 'T'],
                odpowiedz: {
                    pl: 'Tak: ta częstotliwość leży w paśmie UKF FM.',
                    en: 'Yes: this frequency lies in the FM band.',
                    uk: 'Так: ця частота лежить у діапазоні УКХ FM.',
                },
            },
            {
                widok: widok('lambda=245&amp=100&takt=0&pauza&jednostki=mikrofale&linijka&grzbiet'),
                tresc: {
                    pl: '<b>Mikrofale.</b> Zmierz długość fali, oblicz f i T. Porównaj f z tabliczką kuchenki mikrofalowej (2450 MHz) i z pasmem Wi-Fi (2,4 GHz).',
                    en: '<b>Microwaves.</b> Measure the wavelength, work out f and T. Compare f with a microwave oven’s label (2450 MHz) and with the Wi-Fi band (2.4 GHz).',
                    uk: '<b>Мікрохвилі.</b> Виміряй довжину хвилі, обчисли f і T. Порівняй f із табличкою мікрохвильової печі (2450 МГц) і з діапазоном Wi-Fi (2,4 ГГц).',
                },
                miejsce: wierszeLambdaFT,
                klucz: ['lambda', 'f', 'T'],
                odpowiedz: {
                    pl: 'To częstotliwość kuchenki mikrofalowej, bardzo bliska pasmu Wi-Fi: oba to mikrofale.',
                    en: 'It is a microwave oven’s frequency, very near the Wi-Fi band: both are microwaves.',
                    uk: 'Це частота мікрохвильової печі, дуже близька до діапазону Wi-Fi: обидва — мікрохвилі.',
                },
            },
            {
                widok: widok('lambda=400&amp=100&takt=0&pauza&jednostki=swiatlo&linijka&grzbiet'),
                tresc: {
                    pl: '<b>Światło.</b> Zmierz długość fali i oblicz f oraz T. Jaki to kolor (czerwone światło ma λ od ok. 620 do 750 nm)? Ile drgań wykonuje pole E w ciągu jednej sekundy?',
                    en: '<b>Light.</b> Measure the wavelength and work out f and T. Which colour is it (red light has λ from about 620 to 750 nm)? How many times a second does the field E swing?',
                    uk: '<b>Світло.</b> Виміряй довжину хвилі й обчисли f і T. Який це колір (червоне світло має λ приблизно від 620 до 750 нм)? Скільки коливань здійснює поле E за одну секунду?',
                },
                miejsce: wierszeLambdaFT,
                klucz: ['lambda', 'f', 'T'],
                odpowiedz: {
                    pl: 'Światło czerwone. Pole E drga f razy w ciągu sekundy.',
                    en: 'Red light. The field E swings f times a second.',
                    uk: 'Червоне світло. Поле E коливається f разів за секунду.',
                },
            },
            {
                widok: widok('lambda=200&amp=100&takt=0&pauza&jednostki=rentgen&linijka&grzbiet'),
                tresc: {
                    pl: '<b>Promieniowanie X.</b> Zmierz długość fali i oblicz f oraz T. Ile razy większa jest ta częstotliwość od częstotliwości fali z zadania 1? Na koniec włącz <i>Wartości</i> i sprawdź swoje wyniki we wszystkich zadaniach.',
                    en: '<b>X-rays.</b> Measure the wavelength and work out f and T. How many times higher is this frequency than that of the wave in task 1? Last, switch <i>Values</i> on and check your results in every task.',
                    uk: '<b>Рентгенівські промені.</b> Виміряй довжину хвилі й обчисли f і T. У скільки разів ця частота більша за частоту хвилі із завдання 1? Наприкінці увімкни <i>Значення</i> й перевір свої результати в усіх завданнях.',
                },
                miejsce: [...wierszeLambdaFT, 'f / f₁ = '],
                klucz: ['lambda', 'f', 'T', 'v'],
                odpowiedz: {
                    pl: 'f / f₁ = λ₁ / λ: z długości fal w zadaniach 1 i 4. Prędkość jest ta sama dla wszystkich fal.',
                    en: 'f / f₁ = λ₁ / λ: from the wavelengths of tasks 1 and 4. The speed is the same for every wave.',
                    uk: 'f / f₁ = λ₁ / λ: з довжин хвиль у завданнях 1 і 4. Швидкість однакова для всіх хвиль.',
                },
            },
        ],
    },
    {
        nr: 2,
        tytul: {
            pl: 'Polaryzacja fali: liniowa, kołowa i eliptyczna',
            en: 'Polarisation: linear, circular and elliptical',
            uk: 'Поляризація хвилі: лінійна, колова й еліптична',
        },
        cele: {
            pl: ['rozpoznajesz rodzaj polaryzacji po torze końca wektora E;',
                'opisujesz polaryzację liniową skośną jako sumę dwóch składowych Eₓ i E_z;',
                'rozróżniasz polaryzację prawoskrętną i lewoskrętną.'],
            en: ['you tell the kind of polarisation from the path the tip of E draws;',
                'you describe oblique linear polarisation as the sum of two components Eₓ and E_z;',
                'you tell right-handed polarisation from left-handed.'],
            uk: ['розпізнаєш вид поляризації за траєкторією кінця вектора E;',
                'описуєш лінійну похилу поляризацію як суму двох складових Eₓ і E_z;',
                'розрізняєш правосторонню й лівосторонню поляризацію.'],
        },
        teoria: {
            pl: '<p>Pole elektryczne E fali jest zawsze prostopadłe do kierunku jej biegu (oś y). Można je rozłożyć na dwie składowe, <b>Eₓ</b> i <b>E_z</b>, drgające z tą samą częstotliwością.</p><p>Gdy obie drgają <b>w zgodnej fazie</b>, koniec E porusza się po odcinku: polaryzacja <b>liniowa</b>; kąt płaszczyzny drgań z osią x spełnia tg α = E_z / Eₓ. Gdy są <b>przesunięte o ćwierć okresu</b> i mają równe amplitudy, koniec E zatacza okrąg (polaryzacja <b>kołowa</b>); przy różnych amplitudach — elipsę (<b>eliptyczna</b>). Kierunek obiegu, oglądany przez obserwatora, do którego fala biegnie, to skrętność: <b>prawoskrętna</b> zgodnie z ruchem wskazówek zegara, lewoskrętna przeciwnie.</p><p>W programie menu <i>Polaryzacja</i> wybiera rodzaj, a <i>Sonda i wykres</i> pokazuje pole w jednym punkcie osi w ciągu okresu.</p>',
            en: '<p>The electric field E of a wave is always at right angles to the direction it travels in (the y axis). It can be split into two components, <b>Eₓ</b> and <b>E_z</b>, which swing at the same frequency.</p><p>When both swing <b>in phase</b>, the tip of E moves along a line segment: <b>linear</b> polarisation; the angle of its plane with the x axis has tan α = E_z / Eₓ. When they are <b>a quarter of a period apart</b> and equally large, the tip of E goes round a circle (<b>circular</b> polarisation); with unequal amplitudes, round an ellipse (<b>elliptical</b>). The sense of turning, seen by an observer the wave comes towards, is its handedness: <b>right-handed</b> is clockwise, left-handed anticlockwise.</p><p>In the program the <i>Polarisation</i> menu chooses the kind, and <i>Probe and graph</i> shows the field at one point of the axis over a period.</p>',
            uk: '<p>Електричне поле E хвилі завжди перпендикулярне до напрямку її поширення (вісь y). Його можна розкласти на дві складові, <b>Eₓ</b> і <b>E_z</b>, що коливаються з однаковою частотою.</p><p>Коли обидві коливаються <b>в однаковій фазі</b>, кінець E рухається вздовж відрізка: <b>лінійна</b> поляризація; кут площини коливань з віссю x задовольняє tg α = E_z / Eₓ. Коли вони <b>зсунуті на чверть періоду</b> й мають рівні амплітуди, кінець E описує коло (<b>колова</b> поляризація); за різних амплітуд — еліпс (<b>еліптична</b>). Напрямок обертання, який бачить спостерігач, до якого хвиля біжить, визначає, чи поляризація права, чи ліва: <b>правостороння</b> — за годинниковою стрілкою, лівостороння — проти.</p><p>У програмі меню <i>Поляризація</i> вибирає вид, а <i>Зонд і графік</i> показує поле в одній точці осі протягом періоду.</p>',
        },
        zadania: [
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=swiatlo&polaryzacja=pionowa&sonda=0'),
                tresc: {
                    pl: '<b>Polaryzacja liniowa pionowa.</b> W jakiej płaszczyźnie drga pole E, a w jakiej B? Jaki kąt tworzą ze sobą E i B? Która składowa E jest tu równa zeru?',
                    en: '<b>Vertical linear polarisation.</b> In which plane does the field E swing, and in which does B? What angle do E and B make with each other? Which component of E is zero here?',
                    uk: '<b>Лінійна вертикальна поляризація.</b> У якій площині коливається поле E, а в якій B? Який кут утворюють між собою E і B? Яка складова E тут дорівнює нулю?',
                },
                miejsce: ['E: ', 'B: ', '∡(E, B) = '],
                klucz: ['exmax', 'ezmax'],
                odpowiedz: {
                    pl: 'E drga w płaszczyźnie pionowej (y, z), B w poziomej (x, y); E i B są prostopadłe. Składowa Eₓ jest równa zeru.',
                    en: 'E swings in the vertical plane (y, z), B in the horizontal one (x, y); E and B are at right angles. The component Eₓ is zero.',
                    uk: 'E коливається у вертикальній площині (y, z), B — у горизонтальній (x, y); E і B перпендикулярні. Складова Eₓ дорівнює нулю.',
                },
            },
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=swiatlo&polaryzacja=skosna&sonda=0'),
                tresc: {
                    pl: '<b>Polaryzacja liniowa skośna.</b> Wektor E ma tu dwie składowe o równych amplitudach. Jaki kąt α tworzy płaszczyzna drgań z osią x? Jaka jest amplituda każdej składowej, jeśli amplituda E wynosi E₀?',
                    en: '<b>Oblique linear polarisation.</b> The vector E has two components of equal amplitudes here. What angle α does the plane of its swing make with the x axis? What is the amplitude of each component if that of E is E₀?',
                    uk: '<b>Лінійна похила поляризація.</b> Вектор E має тут дві складові з рівними амплітудами. Який кут α утворює площина коливань з віссю x? Яка амплітуда кожної складової, якщо амплітуда E дорівнює E₀?',
                },
                miejsce: ['tg α = ', 'α = ', 'Eₓ = E_z = '],
                klucz: ['exmax', 'ezmax'],
                odpowiedz: {
                    pl: 'tg α = E_z / Eₓ = 1, więc płaszczyzna drgań leży pod kątem 45° do osi x; każda składowa ma amplitudę E₀/√2.',
                    en: 'tan α = E_z / Eₓ = 1, so the plane of the swing is at 45° to the x axis; each component’s amplitude is E₀/√2.',
                    uk: 'tg α = E_z / Eₓ = 1, тому площина коливань лежить під кутом 45° до осі x; кожна складова має амплітуду E₀/√2.',
                },
            },
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=swiatlo&polaryzacja=kolowa-prawa&sonda=0'),
                tresc: {
                    pl: '<b>Polaryzacja kołowa prawoskrętna.</b> Uruchom animację (Start). Jaki tor zatacza koniec wektora E w miejscu sondy? O jaką część okresu składowa E_z spóźnia się za Eₓ? Ile to femtosekund?',
                    en: '<b>Right-handed circular polarisation.</b> Start the animation. What path does the tip of E draw at the probe? By what part of a period does E_z lag behind Eₓ? How many femtoseconds is that?',
                    uk: '<b>Колова правостороння поляризація.</b> Запусти анімацію (Старт). Яку траєкторію описує кінець вектора E в місці зонда? На яку частину періоду складова E_z відстає від Eₓ? Скільки це фемтосекунд?',
                },
                miejsce: [{ pl: 'tor: ', en: 'path: ', uk: 'траєкторія: ' }, 'E_z − Eₓ: ', 'Δt = '],
                klucz: ['exmax', 'ezmax', 'opoznienie', 'T', 'cwierc'],
                odpowiedz: {
                    pl: 'Koniec E zatacza okrąg: obie składowe mają tę samą amplitudę, a E_z spóźnia się za Eₓ o ćwierć okresu.',
                    en: 'The tip of E goes round a circle: both components have the same amplitude, and E_z lags behind Eₓ by a quarter of a period.',
                    uk: 'Кінець E описує коло: обидві складові мають однакову амплітуду, а E_z відстає від Eₓ на чверть періоду.',
                },
            },
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=swiatlo&polaryzacja=kolowa-lewa&sonda=0'),
                tresc: {
                    pl: '<b>Polaryzacja kołowa lewoskrętna.</b> Porównaj z zadaniem 3: co się zmieniło, a co zostało takie samo? Jak po wykresie sondy poznać skrętność fali?',
                    en: '<b>Left-handed circular polarisation.</b> Compare it with task 3: what has changed and what has stayed the same? How can you tell the handedness from the probe’s graph?',
                    uk: '<b>Колова лівостороння поляризація.</b> Порівняй із завданням 3: що змінилося, а що залишилося таким самим? Як за графіком зонда визначити напрям обертання хвилі?',
                },
                miejsce: ['', ''],
                klucz: ['exmax', 'ezmax', 'opoznienie'],
                odpowiedz: {
                    pl: 'Amplitudy i okres są te same, zmienił się kierunek obiegu: E_z spóźnia się o trzy czwarte okresu, czyli wyprzedza Eₓ o ćwierć. Skrętność poznajemy po tym, która składowa pierwsza osiąga maksimum.',
                    en: 'The amplitudes and the period are the same; the sense of turning has changed: E_z lags by three quarters of a period, that is, it leads Eₓ by a quarter. The handedness shows in which component reaches its peak first.',
                    uk: 'Амплітуди й період ті самі, змінився напрямок обертання: E_z відстає на три чверті періоду, тобто випереджає Eₓ на чверть. Напрям обертання видно з того, яка складова першою досягає максимуму.',
                },
            },
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=swiatlo&polaryzacja=eliptyczna&sonda=0'),
                tresc: {
                    pl: '<b>Polaryzacja eliptyczna.</b> Oszacuj stosunek półosi elipsy, którą zatacza koniec E (Eₓ : E_z). Czym ta fala różni się od fali z zadania 3?',
                    en: '<b>Elliptical polarisation.</b> Estimate the ratio of the half-axes of the ellipse the tip of E draws (Eₓ : E_z). How does this wave differ from the one in task 3?',
                    uk: '<b>Еліптична поляризація.</b> Оціни відношення півосей еліпса, який описує кінець E (Eₓ : E_z). Чим ця хвиля відрізняється від хвилі із завдання 3?',
                },
                miejsce: ['Eₓ : E_z = ', ''],
                klucz: ['exmax', 'ezmax', 'opoznienie'],
                odpowiedz: {
                    pl: 'Elipsa: składowe są przesunięte o ćwierć okresu jak w zadaniu 3, ale mają różne amplitudy; skrętność ta sama (prawa).',
                    en: 'An ellipse: the components are a quarter of a period apart as in task 3, but their amplitudes differ; the handedness is the same (right).',
                    uk: 'Еліпс: складові зсунуті на чверть періоду, як у завданні 3, але мають різні амплітуди; напрям обертання той самий (правий).',
                },
            },
        ],
    },
    {
        nr: 3,
        tytul: {
            pl: 'Fala stojąca i pomiar prędkości światła kuchenką mikrofalową',
            en: 'Standing waves, and measuring the speed of light with a microwave oven',
            uk: 'Стояча хвиля й вимірювання швидкості світла мікрохвильовою піччю',
        },
        cele: {
            pl: ['wyjaśniasz, jak fala odbita od lustra tworzy falę stojącą;',
                'znajdujesz węzły i strzałki pola E sondą i mierzysz ich odległość linijką;',
                'wyznaczasz prędkość światła z odległości gorących miejsc w kuchence mikrofalowej.'],
            en: ['you explain how a wave reflected from a mirror makes a standing wave;',
                'you find the nodes and antinodes of the field E with the probe and measure their spacing with the scale;',
                'you work out the speed of light from the spacing of the hot spots in a microwave oven.'],
            uk: ['пояснюєш, як хвиля, відбита від дзеркала, утворює стоячу хвилю;',
                'знаходиш вузли й пучності поля E зондом і вимірюєш відстань між ними лінійкою;',
                'визначаєш швидкість світла з відстані між гарячими місцями в мікрохвильовій печі.'],
        },
        teoria: {
            pl: '<p>Fala padająca na metalowe lustro odbija się i nakłada na samą siebie. Powstaje <b>fala stojąca</b>: w <b>węzłach</b> pole E jest zawsze równe zeru (jeden węzeł leży na samym lustrze), w <b>strzałkach</b> drga najsilniej. Sąsiednie węzły, tak jak sąsiednie strzałki, dzieli <b>λ/2</b>; strzałka leży w połowie drogi między węzłami. Pole B ma węzły tam, gdzie E ma strzałki.</p><p>W kuchence mikrofalowej fala odbija się od metalowych ścianek. Jedzenie grzeje się najmocniej w strzałkach pola E. Jeśli zmierzymy odległość d sąsiednich gorących miejsc, to λ = 2d, a z częstotliwości f z tabliczki kuchenki:</p><p class="wzor">c = λ · f = 2 · d · f.</p><p>W programie <i>Rodzaj fali → Stojąca</i> stawia lustro w y = 225 j., <i>Linijka</i> mierzy odległości, a <i>Sonda i wykres</i> pokazuje E i B w jednym punkcie.</p>',
            en: '<p>A wave falling on a metal mirror is reflected and overlaps itself. It makes a <b>standing wave</b>: at the <b>nodes</b> the field E is always zero (one node lies on the mirror itself), at the <b>antinodes</b> it swings most strongly. Neighbouring nodes, like neighbouring antinodes, are <b>λ/2</b> apart; an antinode lies half-way between two nodes. The field B has its nodes where E has its antinodes.</p><p>In a microwave oven the wave is reflected by the metal walls. Food heats most at the antinodes of E. If we measure the spacing d of neighbouring hot spots, then λ = 2d, and with the frequency f from the oven’s label:</p><p class="wzor">c = λ · f = 2 · d · f.</p><p>In the program <i>Kind of wave → Standing</i> puts a mirror at y = 225 u., the <i>Scale</i> measures distances, and <i>Probe and graph</i> shows E and B at one point.</p>',
            uk: '<p>Хвиля, що падає на металеве дзеркало, відбивається й накладається сама на себе. Утворюється <b>стояча хвиля</b>: у <b>вузлах</b> поле E завжди дорівнює нулю (один вузол лежить на самому дзеркалі), у <b>пучностях</b> воно коливається найсильніше. Сусідні вузли, як і сусідні пучності, розділяє <b>λ/2</b>; пучність лежить посередині між вузлами. Поле B має вузли там, де E має пучності.</p><p>У мікрохвильовій печі хвиля відбивається від металевих стінок. Їжа найсильніше нагрівається в пучностях поля E. Якщо виміряти відстань d між сусідніми гарячими місцями, то λ = 2d, а з частотою f із таблички печі:</p><p class="wzor">c = λ · f = 2 · d · f.</p><p>У програмі <i>Вид хвилі → Стояча</i> ставить дзеркало в y = 225 од., <i>Лінійка</i> вимірює відстані, а <i>Зонд і графік</i> показує E і B в одній точці.</p>',
        },
        zadania: [
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=mikrofale&linijka&sonda=75&fala=stojaca'),
                tresc: {
                    pl: '<b>Węzeł.</b> Uruchom animację. Sonda stoi w węźle pola E: wykres E jest płaski. Odczytaj z linijki położenie sondy. Co robi w tym miejscu pole B?',
                    en: '<b>A node.</b> Start the animation. The probe stands at a node of E: the graph of E is flat. Read the probe’s place off the scale. What does the field B do there?',
                    uk: '<b>Вузол.</b> Запусти анімацію. Зонд стоїть у вузлі поля E: графік E плаский. Зчитай з лінійки положення зонда. Що робить у цьому місці поле B?',
                },
                miejsce: ['y₁ = ', 'B: '],
                klucz: ['sonda', 'emax', 'bmax'],
                odpowiedz: {
                    pl: 'W węźle E pole B drga najsilniej: węzły E są strzałkami B.',
                    en: 'At a node of E the field B swings most strongly: the nodes of E are the antinodes of B.',
                    uk: 'У вузлі E поле B коливається найсильніше: вузли E є пучностями B.',
                },
            },
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=mikrofale&linijka&sonda=-75&fala=stojaca'),
                tresc: {
                    pl: '<b>Następny węzeł.</b> Przesuwaj sondę (<i>Sonda wstecz</i>), aż wykres E znów będzie płaski. Zapisz położenie y₂ i odległość y₁ − y₂. Porównaj ją z długością fali z panelu <i>Wartości</i>.',
                    en: '<b>The next node.</b> Move the probe (<i>Probe back</i>) until the graph of E is flat again. Write down its place y₂ and the distance y₁ − y₂. Compare it with the wavelength in the <i>Values</i> panel.',
                    uk: '<b>Наступний вузол.</b> Пересувай зонд (<i>Зонд назад</i>), доки графік E знову не стане пласким. Запиши положення y₂ й відстань y₁ − y₂. Порівняй її з довжиною хвилі з панелі <i>Значення</i>.',
                },
                miejsce: ['y₂ = ', 'y₁ − y₂ = ', 'λ = '],
                klucz: ['sonda', 'emax', 'lambda', 'polowa'],
                odpowiedz: {
                    pl: 'Sąsiednie węzły dzieli połowa długości fali: y₁ − y₂ = λ/2.',
                    en: 'Neighbouring nodes are half a wavelength apart: y₁ − y₂ = λ/2.',
                    uk: 'Сусідні вузли розділяє половина довжини хвилі: y₁ − y₂ = λ/2.',
                },
            },
            {
                widok: widok('lambda=300&amp=100&takt=0&pauza&jednostki=mikrofale&linijka&sonda=0&fala=stojaca'),
                tresc: {
                    pl: '<b>Strzałka.</b> Sonda stoi w połowie drogi między węzłami. Jak duże jest tu pole E w porównaniu z amplitudą E₀, a jak duże pole B? Gdzie (w jakiej odległości od lustra) leży najbliższa lustru strzałka?',
                    en: '<b>An antinode.</b> The probe stands half-way between the nodes. How large is E here compared with the amplitude E₀, and how large is B? Where (how far from the mirror) is the antinode nearest the mirror?',
                    uk: '<b>Пучність.</b> Зонд стоїть посередині між вузлами. Наскільки велике тут поле E порівняно з амплітудою E₀, а наскільки велике поле B? Де (на якій відстані від дзеркала) лежить найближча до дзеркала пучність?',
                },
                miejsce: ['|E| = ', '|B| = ', 'λ/4 = '],
                klucz: ['sonda', 'emax', 'bmax'],
                odpowiedz: {
                    pl: 'W strzałce E sięga amplitudy E₀, a B stoi w węźle. Najbliższa lustru strzałka leży λ/4 przed lustrem.',
                    en: 'At the antinode E reaches the amplitude E₀ and B is at a node. The antinode nearest the mirror lies λ/4 in front of it.',
                    uk: 'У пучності E сягає амплітуди E₀, а B перебуває у вузлі. Найближча до дзеркала пучність лежить на λ/4 перед ним.',
                },
            },
            {
                widok: widok('lambda=245&amp=100&takt=0&pauza&jednostki=mikrofale&linijka&sonda=41&fala=stojaca&wartosci'),
                tresc: {
                    pl: '<b>Kuchenka mikrofalowa.</b> Ta fala ma częstotliwość kuchenki (panel <i>Wartości</i>). Sonda stoi przy strzałce, czyli przy „gorącym miejscu”. Znajdź sondą sąsiednią strzałkę i zmierz ich odległość d. Oblicz c = 2·d·f.<br><i>W domu:</i> wyjmij talerz obrotowy, połóż w kuchence tabliczkę czekolady i grzej ją ok. 20 s. Zmierz odległość d stopionych miejsc i oblicz c z częstotliwości z tabliczki kuchenki.',
                    en: '<b>A microwave oven.</b> This wave has an oven’s frequency (the <i>Values</i> panel). The probe stands near an antinode, a “hot spot”. Find the next antinode with the probe and measure their spacing d. Work out c = 2·d·f.<br><i>At home:</i> take the turntable out, put a bar of chocolate in the oven and heat it for about 20 s. Measure the spacing d of the melted spots and work out c with the frequency on the oven’s label.',
                    uk: '<b>Мікрохвильова піч.</b> Ця хвиля має частоту печі (панель <i>Значення</i>). Зонд стоїть біля пучності, тобто біля «гарячого місця». Знайди зондом сусідню пучність і виміряй відстань d між ними. Обчисли c = 2·d·f.<br><i>Удома:</i> вийми обертову тарілку, поклади в піч плитку шоколаду й нагрівай її близько 20 с. Виміряй відстань d між розтопленими місцями й обчисли c з частотою з таблички печі.',
                },
                miejsce: ['d = ', 'f = ', 'c = 2·d·f = ', { pl: 'czekolada: d = ', en: 'chocolate: d = ', uk: 'шоколад: d = ' }, 'c = 2·d·f = '],
                klucz: ['lambda', 'f', 'odstepStrzalek', 'v'],
                odpowiedz: {
                    pl: 'Gorące miejsca dzieli λ/2, więc c = 2·d·f = λ·f: wychodzi prędkość światła. Z czekoladą wynik zwykle zgadza się z c z dokładnością do kilku procent.',
                    en: 'The hot spots are λ/2 apart, so c = 2·d·f = λ·f: the speed of light. With chocolate the result usually agrees with c to within a few per cent.',
                    uk: 'Гарячі місця розділяє λ/2, тому c = 2·d·f = λ·f: виходить швидкість світла. Із шоколадом результат зазвичай збігається з c з точністю до кількох відсотків.',
                },
            },
        ],
    },
];

export { podpisy };

// The sheets' own words, apart from the lessons'.
export const napisy = {
    pl: {
        jezyk: 'polski', lekcja: 'Lekcja', cele: 'Cele lekcji', teoria: 'Trochę teorii',
        zadanie: 'Zadanie', klucz: 'Klucz odpowiedzi', otworz: 'Otwórz ten widok',
        imie: 'Imię i nazwisko', klasa: 'Klasa', data: 'Data',
        liczbyZProgramu: 'Liczby w kluczu pochodzą z programu, z tych samych widoków co zadania: program i klucz nie mogą się różnić.',
        arkusz: 'karta pracy', kluczPlik: 'klucz',
        indeksTytul: 'Orvensa — dla nauczyciela',
        indeksOpis: 'Trzy lekcje z kartami pracy do druku (A4) i kluczami odpowiedzi. Każde zadanie ma odnośnik i kod QR, które otwierają jego widok w programie.',
        indeksDruk: 'Drukuj z przeglądarki na A4: karta pracy zajmuje dwie strony (jedną kartkę dwustronnie), klucz jedną.',
        widokProgramu: 'Obraz z programu w widoku zadania',
    },
    en: {
        jezyk: 'English', lekcja: 'Lesson', cele: 'Goals', teoria: 'A little theory',
        zadanie: 'Task', klucz: 'Answer key', otworz: 'Open this view',
        imie: 'Name', klasa: 'Class', data: 'Date',
        liczbyZProgramu: 'The numbers in the key come from the program, at the tasks’ own views: the program and the key cannot disagree.',
        arkusz: 'worksheet', kluczPlik: 'answer key',
        indeksTytul: 'Orvensa — for teachers',
        indeksOpis: 'Three lessons with worksheets to print (A4) and answer keys. Each task has a link and a QR code that open its view in the program.',
        indeksDruk: 'Print from the browser on A4: a worksheet takes two pages (one sheet printed on both sides), a key one.',
        widokProgramu: 'The program’s picture at the task’s view',
    },
    uk: {
        jezyk: 'українська', lekcja: 'Урок', cele: 'Цілі уроку', teoria: 'Трохи теорії',
        zadanie: 'Завдання', klucz: 'Ключ відповідей', otworz: 'Відкрити цей вигляд',
        imie: 'Ім’я та прізвище', klasa: 'Клас', data: 'Дата',
        liczbyZProgramu: 'Числа в ключі взято з програми, з тих самих виглядів, що й у завданнях: програма й ключ не можуть розходитися.',
        arkusz: 'робочий аркуш', kluczPlik: 'ключ',
        indeksTytul: 'Orvensa — для вчителя',
        indeksOpis: 'Три уроки з робочими аркушами для друку (A4) і ключами відповідей. Кожне завдання має посилання й QR-код, які відкривають його вигляд у програмі.',
        indeksDruk: 'Друкуй із браузера на A4: робочий аркуш займає дві сторінки (один аркуш із двох боків), ключ — одну.',
        widokProgramu: 'Зображення з програми у вигляді завдання',
    },
};
