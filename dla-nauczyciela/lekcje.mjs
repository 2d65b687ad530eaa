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
    plaszczyzna: { pl: 'kąt płaszczyzny drgań E w sondzie (od osi z ku x)', en: 'angle of the plane E swings in at the probe (from z towards x)',
        uk: 'кут площини коливань E у зонді (від осі z до x)' },
    // Followed by the element's number along the axis and what the picture writes beside it.
    I: { pl: 'I/I₀ za elementem', en: 'I/I₀ beyond element', uk: 'I/I₀ за елементом' },
    dy: { pl: 'odległość sond Δy', en: 'the probes’ distance Δy', uk: 'відстань між зондами Δy' },
    dfi: { pl: 'różnica faz sond Δφ', en: 'the probes’ phase difference Δφ', uk: 'різниця фаз зондів Δφ' },
    R: { pl: 'część odbita R', en: 'reflected share R', uk: 'відбита частка R' },
    przepuszczone: { pl: 'część przepuszczona T', en: 'transmitted share T', uk: 'пропущена частка T' },
};

// Lesson 1's lines to write on: the measured wavelength and what follows from it.
const wierszeLambdaFT = ['λ = ', 'f = c/λ = ', 'T = 1/f = '];

// A view as the page's link carries it: the four settings first, then the rest.
const widok = (reszta) => `katz=330&katp=45&${reszta}`;

// The bench's lessons: blue light (480 nm) for the polarisers and the glass,
// 15 cm microwaves with the scale for the mirror, and violet-blue light
// (441.6 nm) for which 50 units of magnesium fluoride are a quarter-wave
// coating.
const swiatlo = 'lambda=300&amp=100&takt=0&pauza&jednostki=swiatlo';
const mikrofale = 'lambda=300&amp=100&takt=0&pauza&jednostki=mikrofale&linijka';
const powloka = 'lambda=276&amp=100&takt=0&pauza&jednostki=swiatlo&linijka';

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
            pl: 'Polaryzacja światła i prawo Malusa',
            en: 'Polarisation of light and Malus’s law',
            uk: 'Поляризація світла й закон Малюса',
        },
        cele: {
            pl: ['sprawdzasz prawo Malusa, odczytując z programu natężenie za polaryzatorem przy różnych kątach;',
                'wyjaśniasz, dlaczego trzeci polaryzator między skrzyżowanymi przepuszcza światło;',
                'opisujesz, jak płytka ćwierćfalowa zmienia polaryzację liniową w kołową, a półfalowa obraca płaszczyznę drgań.'],
            en: ['you test Malus’s law, reading the intensity beyond a polariser off the program at several angles;',
                'you explain why a third polariser between two crossed ones lets light through;',
                'you describe how a quarter-wave plate turns linear polarisation into circular, and how a half-wave plate turns the plane of vibration.'],
            uk: ['перевіряєш закон Малюса, зчитуючи з програми інтенсивність за поляризатором за різних кутів;',
                'пояснюєш, чому третій поляризатор між схрещеними пропускає світло;',
                'описуєш, як чвертьхвильова пластинка перетворює лінійну поляризацію на колову, а півхвильова повертає площину коливань.'],
        },
        teoria: {
            pl: '<p>Światło jest falą poprzeczną: pole E drga prostopadle do kierunku biegu (oś y). Gdy E drga w jednej płaszczyźnie, fala jest <b>spolaryzowana liniowo</b>. W programie kąty mierzy się od pionu (oś z) w stronę osi x: fala pionowa ma φ = 0°.</p><p><b>Polaryzator</b> przepuszcza tylko składową E wzdłuż swojej osi. Gdy oś tworzy kąt θ z płaszczyzną drgań, za nim E = E₀ cos θ, a natężenie, proporcjonalne do E², spełnia <b>prawo Malusa</b>:</p><p class="wzor">I = I₀ · cos²θ.</p><p>Światło <b>niespolaryzowane</b> (Słońce, żarówka) drga we wszystkich kierunkach naraz: pierwszy polaryzator przepuszcza połowę jego natężenia, I₀/2, i dalej jest ono spolaryzowane liniowo.</p><p><b>Płytka falowa</b> z kryształu dwójłomnego ma oś szybką i wolną: składowa E wzdłuż osi wolnej spóźnia się za składową wzdłuż szybkiej. Płytka <b>ćwierćfalowa</b> opóźnia ją o ćwierć okresu i światło liniowe pod kątem 45° do jej osi zmienia w <b>kołowe</b>. Płytka <b>półfalowa</b> opóźnia o pół okresu: płaszczyzna drgań pod kątem φ wychodzi pod kątem <b>2θ − φ</b>, gdzie θ to kąt osi szybkiej. Żadna płytka nie pochłania światła.</p><p>W programie menu obrazu <i>Na drodze fali</i> dodaje elementy, klawisze Q i E (albo kółko myszy) obracają element o 5°, a <i>Wartości</i> (W) podają I/I₀ za każdym elementem.</p>',
            en: '<p>Light is a transverse wave: the field E swings at right angles to the direction of travel (the y axis). When E swings in one plane, the wave is <b>linearly polarised</b>. In the program angles are measured from the vertical (the z axis) towards the x axis: the vertical wave has φ = 0°.</p><p>A <b>polariser</b> lets through only the component of E along its axis. When the axis makes an angle θ with the plane of vibration, beyond it E = E₀ cos θ, and the intensity, proportional to E², obeys <b>Malus’s law</b>:</p><p class="wzor">I = I₀ · cos²θ.</p><p><b>Unpolarised</b> light (the Sun, a light bulb) swings in every direction at once: the first polariser passes half of its intensity, I₀/2, and beyond it the light is linearly polarised.</p><p>A <b>wave plate</b> of a birefringent crystal has a fast and a slow axis: the component of E along the slow axis lags behind the one along the fast axis. A <b>quarter-wave</b> plate delays it by a quarter of a period and turns linear light at 45° to its axis into <b>circular</b>. A <b>half-wave</b> plate delays it by half a period: a plane of vibration at φ comes out at <b>2θ − φ</b>, θ being the angle of the fast axis. Neither plate absorbs light.</p><p>In the program the picture’s menu <i>In the wave’s path</i> adds elements, the keys Q and E (or the mouse wheel) turn an element by 5°, and <i>Values</i> (W) give I/I₀ beyond each element.</p>',
            uk: '<p>Світло — поперечна хвиля: поле E коливається перпендикулярно до напрямку поширення (вісь y). Коли E коливається в одній площині, хвиля <b>лінійно поляризована</b>. У програмі кути відлічують від вертикалі (вісь z) у бік осі x: вертикальна хвиля має φ = 0°.</p><p><b>Поляризатор</b> пропускає лише складову E вздовж своєї осі. Коли вісь утворює кут θ з площиною коливань, за ним E = E₀ cos θ, а інтенсивність, пропорційна E², підлягає <b>закону Малюса</b>:</p><p class="wzor">I = I₀ · cos²θ.</p><p><b>Неполяризоване</b> світло (Сонце, лампа розжарювання) коливається в усіх напрямках одразу: перший поляризатор пропускає половину його інтенсивності, I₀/2, і далі воно лінійно поляризоване.</p><p><b>Хвильова пластинка</b> з двозаломлювального кристала має швидку й повільну осі: складова E вздовж повільної осі відстає від складової вздовж швидкої. <b>Чвертьхвильова</b> пластинка затримує її на чверть періоду й перетворює лінійне світло під кутом 45° до її осі на <b>колове</b>. <b>Півхвильова</b> пластинка затримує на пів періоду: площина коливань під кутом φ виходить під кутом <b>2θ − φ</b>, де θ — кут швидкої осі. Жодна пластинка не поглинає світла.</p><p>У програмі меню зображення <i>На шляху хвилі</i> додає елементи, клавіші Q і E (або коліщатко миші) повертають елемент на 5°, а <i>Значення</i> (W) показують I/I₀ за кожним елементом.</p>',
        },
        zadania: [
            {
                widok: widok(`${swiatlo}&wartosci&tor=polaryzator:0:30`),
                tresc: {
                    pl: '<b>Prawo Malusa.</b> Fala pionowa pada na polaryzator. Obracaj go klawiszami Q i E i przy każdym kącie θ wpisz do tabeli I/I₀ z panelu <i>Wartości</i>. Oblicz cos²θ i porównaj. Przy jakim kącie przez polaryzator przechodzi połowa natężenia?',
                    en: '<b>Malus’s law.</b> A vertical wave falls on a polariser. Turn it with the keys Q and E and at each angle θ write the I/I₀ of the <i>Values</i> panel into the table. Work out cos²θ and compare. At what angle does half the intensity get through?',
                    uk: '<b>Закон Малюса.</b> Вертикальна хвиля падає на поляризатор. Повертай його клавішами Q і E й за кожного кута θ запиши в таблицю I/I₀ з панелі <i>Значення</i>. Обчисли cos²θ і порівняй. За якого кута крізь поляризатор проходить половина інтенсивності?',
                },
                pomiary: {
                    naglowek: 'θ',
                    kolumny: [{ pl: 'I/I₀ z programu', en: 'I/I₀ from the program', uk: 'I/I₀ з програми' }, 'cos²θ'],
                    wiersze: [0, 30, 45, 60, 90].map((kat) => ({
                        etykieta: `${kat}°`,
                        widok: widok(`${swiatlo}&wartosci&tor=polaryzator:0:${kat}`),
                        klucz: ['I1'],
                    })),
                },
                miejsce: ['I/I₀ = ½: θ = '],
                klucz: [],
                odpowiedz: {
                    pl: 'Przy każdym kącie I/I₀ = cos²θ: za polaryzatorem zostaje składowa E₀ cos θ, a natężenie rośnie jak kwadrat amplitudy. Połowa przechodzi przy θ = 45°, nic przy 90°.',
                    en: 'At every angle I/I₀ = cos²θ: beyond the polariser the component E₀ cos θ is left, and the intensity goes as the square of the amplitude. Half gets through at θ = 45°, nothing at 90°.',
                    uk: 'За кожного кута I/I₀ = cos²θ: за поляризатором залишається складова E₀ cos θ, а інтенсивність зростає як квадрат амплітуди. Половина проходить за θ = 45°, нічого — за 90°.',
                },
            },
            {
                widok: widok(`${swiatlo}&tor=polaryzator:-100:0,polaryzator:0:45,polaryzator:100:90`),
                tresc: {
                    pl: '<b>Trzy polaryzatory.</b> Dwa polaryzatory o osiach 0° i 90° są skrzyżowane, a między nimi stoi trzeci, pod kątem 45°. Przewidź z prawa Malusa I/I₀ na końcu, zanim włączysz <i>Wartości</i> (W). Potem usuń środkowy (prawy przycisk myszy na nim → <i>Usuń element</i>) i sprawdź, ile przechodzi przez same skrzyżowane. Dlaczego dodatkowy filtr <i>zwiększa</i> natężenie? W podręcznikach wynik tego doświadczenia to często 1/8: skąd ta różnica?',
                    en: '<b>Three polarisers.</b> Two polarisers with their axes at 0° and 90° are crossed, and a third, at 45°, stands between them. Predict the I/I₀ at the end with Malus’s law before you switch <i>Values</i> on (W). Then remove the middle one (right-click on it → <i>Remove element</i>) and check what the crossed pair alone lets through. Why does an extra filter <i>raise</i> the intensity? Textbooks often give 1/8 for this experiment: where does the difference come from?',
                    uk: '<b>Три поляризатори.</b> Два поляризатори з осями 0° і 90° схрещені, а між ними стоїть третій, під кутом 45°. Передбач за законом Малюса I/I₀ наприкінці, перш ніж увімкнеш <i>Значення</i> (W). Потім вилучи середній (права кнопка миші на ньому → <i>Вилучити елемент</i>) і перевір, скільки пропускає сама схрещена пара. Чому додатковий фільтр <i>збільшує</i> інтенсивність? У підручниках результат цього досліду часто 1/8: звідки різниця?',
                },
                pomiary: {
                    naglowek: { pl: 'polaryzatory', en: 'polarisers', uk: 'поляризатори' },
                    kolumny: [{ pl: 'I/I₀ na końcu: przewidujesz', en: 'I/I₀ at the end: you predict', uk: 'I/I₀ наприкінці: передбачаєш' },
                        { pl: 'z programu', en: 'from the program', uk: 'з програми' }],
                    wiersze: [
                        { etykieta: '0°, 45°, 90°', widok: widok(`${swiatlo}&tor=polaryzator:-100:0,polaryzator:0:45,polaryzator:100:90`), klucz: ['I1', 'I2', 'I3'] },
                        { etykieta: '0°, 90°', widok: widok(`${swiatlo}&tor=polaryzator:-100:0,polaryzator:100:90`), klucz: ['I1', 'I2'] },
                    ],
                },
                miejsce: ['1/8: '],
                klucz: [],
                odpowiedz: {
                    pl: 'Skrzyżowane polaryzatory nie przepuszczają nic: fala za pierwszym (0°) stoi do drugiego pod kątem 90°, a cos²90° = 0. Za środkowym polaryzatorem fala drga pod kątem 45°, więc ostatni nie jest już do niej prostopadły: przechodzi cos²45° · cos²45° = ¼ natężenia fali pionowej. Podręcznikowe 1/8 dotyczy światła niespolaryzowanego: pierwszy filtr przepuszcza wtedy połowę, ½ · ½ · ½ = 1/8. Tu fala jest już pionowa i pierwszy polaryzator (0°) przepuszcza ją całą.',
                    en: 'Crossed polarisers let nothing through: the wave beyond the first (0°) is at 90° to the second, and cos²90° = 0. Beyond the middle polariser the wave swings at 45°, so the last one is no longer at right angles to it: cos²45° · cos²45° = ¼ of the vertical wave’s intensity gets through. The textbook’s 1/8 is for unpolarised light: the first filter then passes half of it, ½ · ½ · ½ = 1/8. Here the wave is vertical already and the first polariser (0°) passes all of it.',
                    uk: 'Схрещені поляризатори нічого не пропускають: хвиля за першим (0°) стоїть до другого під кутом 90°, а cos²90° = 0. За середнім поляризатором хвиля коливається під кутом 45°, тож останній уже не перпендикулярний до неї: проходить cos²45° · cos²45° = ¼ інтенсивності вертикальної хвилі. Підручникове значення 1/8 стосується неполяризованого світла: перший фільтр тоді пропускає половину, ½ · ½ · ½ = 1/8. Тут хвиля вже вертикальна, і перший поляризатор (0°) пропускає її всю.',
                },
            },
            {
                widok: widok(`${swiatlo}&tor=cwiercfalowa:-50:45&sonda=100&czolo`),
                tresc: {
                    pl: '<b>Płytka ćwierćfalowa.</b> Fala pionowa pada na płytkę ćwierćfalową o osi szybkiej pod kątem 45°. Uruchom animację (spacja). Jaki tor zatacza koniec E za płytką (<i>Widok od czoła</i>, O)? Czy płytka zmienia natężenie? Okulary w kinie 3D mają w każdym szkle płytkę ćwierćfalową i polaryzator, a oba oczy dostają światło kołowe o przeciwnej skrętności. Dlaczego obraz nie miesza się, gdy przechylisz głowę?',
                    en: '<b>A quarter-wave plate.</b> A vertical wave falls on a quarter-wave plate with its fast axis at 45°. Start the animation (Space). What path does the tip of E draw beyond the plate (<i>View from the front</i>, O)? Does the plate change the intensity? 3-D cinema glasses have a quarter-wave plate and a polariser in each lens, and the two eyes get circular light of opposite handedness. Why don’t the pictures mix when you tilt your head?',
                    uk: '<b>Чвертьхвильова пластинка.</b> Вертикальна хвиля падає на чвертьхвильову пластинку зі швидкою віссю під кутом 45°. Запусти анімацію (пробіл). Яку траєкторію описує кінець E за пластинкою (<i>Вигляд спереду</i>, O)? Чи змінює пластинка інтенсивність? Окуляри в кінотеатрі 3D мають у кожному склі чвертьхвильову пластинку й поляризатор, а обидва ока отримують колове світло протилежного напрямку обертання. Чому зображення не змішуються, коли нахиляєш голову?',
                },
                miejsce: [{ pl: 'tor końca E: ', en: 'path of the tip of E: ', uk: 'траєкторія кінця E: ' }, 'I/I₀ = ',
                    { pl: 'kino 3D: ', en: '3-D cinema: ', uk: 'кіно 3D: ' }],
                klucz: ['I1', 'exmax', 'ezmax', 'opoznienie'],
                odpowiedz: {
                    pl: 'Płytka dzieli falę na dwie równe składowe wzdłuż osi szybkiej i wolnej i opóźnia jedną o ćwierć okresu: za płytką Eₓ i E_z mają równe amplitudy, E_z spóźnia się o ¼ T, a koniec E zatacza okrąg (polaryzacja kołowa prawoskrętna; przy 135° lewoskrętna). Natężenie się nie zmienia. Światło kołowe nie ma wyróżnionego kierunku w płaszczyźnie drgań, więc przechylenie głowy nie zmienia, które oko je przepuszcza; przy okularach z samymi polaryzatorami liniowymi przechylenie o kąt α wpuszczałoby do oka część sin²α obrazu dla drugiego oka.',
                    en: 'The plate splits the wave into two equal components along its fast and slow axes and delays one by a quarter of a period: beyond the plate Eₓ and E_z have equal amplitudes, E_z lags by ¼ T, and the tip of E goes round a circle (right-handed circular polarisation; at 135°, left-handed). The intensity stays the same. Circular light has no preferred direction in the plane of vibration, so tilting the head doesn’t change which eye lets it through; with glasses of linear polarisers alone, a tilt by α would let sin²α of the other eye’s picture in.',
                    uk: 'Пластинка розкладає хвилю на дві рівні складові вздовж швидкої й повільної осей і затримує одну на чверть періоду: за пластинкою Eₓ і E_z мають рівні амплітуди, E_z відстає на ¼ T, а кінець E описує коло (колова правостороння поляризація; за 135° — лівостороння). Інтенсивність не змінюється. Колове світло не має виділеного напрямку в площині коливань, тож нахил голови не змінює, яке око його пропускає; з окулярами лише з лінійними поляризаторами нахил на кут α впускав би в око частку sin²α зображення для другого ока.',
                },
            },
            {
                widok: widok(`${swiatlo}&polaryzacja=skosna&tor=polfalowa:-100:60,polaryzator:100:0&sonda=0&czolo`),
                tresc: {
                    pl: '<b>Płytka półfalowa.</b> Fala spolaryzowana skośnie (φ = 45°) pada na płytkę półfalową o osi szybkiej θ = 60°. Oblicz, pod jakim kątem ψ drga E za płytką (w sondzie pokazuje to <i>Widok od czoła</i>). Sprawdź: obracaj polaryzator za płytką (Q, E), aż I/I₀ za nim będzie największe — jego kąt to ψ. Ile wynosiło I/I₀ za polaryzatorem ustawionym na 0°? Porównaj z cos²ψ.',
                    en: '<b>A half-wave plate.</b> An obliquely polarised wave (φ = 45°) falls on a half-wave plate with its fast axis at θ = 60°. Work out the angle ψ at which E swings beyond the plate (the <i>View from the front</i> shows it at the probe). Check it: turn the polariser beyond the plate (Q, E) until the I/I₀ beyond it is largest — its angle is ψ. What was I/I₀ beyond the polariser set at 0°? Compare it with cos²ψ.',
                    uk: '<b>Півхвильова пластинка.</b> Похило поляризована хвиля (φ = 45°) падає на півхвильову пластинку зі швидкою віссю θ = 60°. Обчисли, під яким кутом ψ коливається E за пластинкою (у зонді це показує <i>Вигляд спереду</i>). Перевір: повертай поляризатор за пластинкою (Q, E), доки I/I₀ за ним не стане найбільшим, — його кут і є ψ. Яким було I/I₀ за поляризатором, установленим на 0°? Порівняй із cos²ψ.',
                },
                miejsce: ['ψ = 2θ − φ = ', { pl: 'największe I/I₀ przy kącie ', en: 'largest I/I₀ at the angle ', uk: 'найбільше I/I₀ за кута ' },
                    { pl: 'przy 0°: I/I₀ = ', en: 'at 0°: I/I₀ = ', uk: 'за 0°: I/I₀ = ' }, 'cos²ψ = '],
                klucz: ['plaszczyzna', 'I1', 'I2'],
                odpowiedz: {
                    pl: 'Płytka półfalowa odbija płaszczyznę drgań względem swojej osi szybkiej: ψ = 2θ − φ. Płytka nie pochłania (I/I₀ = 1 za nią), a polaryzator na 0° przepuszcza cos²ψ — prawo Malusa dla fali za płytką.',
                    en: 'A half-wave plate mirrors the plane of vibration in its fast axis: ψ = 2θ − φ. The plate absorbs nothing (I/I₀ = 1 beyond it), and the polariser at 0° passes cos²ψ — Malus’s law for the wave beyond the plate.',
                    uk: 'Півхвильова пластинка дзеркально відбиває площину коливань відносно своєї швидкої осі: ψ = 2θ − φ. Пластинка нічого не поглинає (I/I₀ = 1 за нею), а поляризатор на 0° пропускає cos²ψ — закон Малюса для хвилі за пластинкою.',
                },
            },
        ],
    },
    {
        nr: 3,
        tytul: {
            pl: 'Fala stojąca, odbicie od szkła i prędkość światła z kuchenki mikrofalowej',
            en: 'Standing waves, reflection from glass, and c from a microwave oven',
            uk: 'Стояча хвиля, відбиття від скла й швидкість світла з мікрохвильової печі',
        },
        krotko: { pl: 'Fala stojąca i odbicie', en: 'Standing waves and reflection', uk: 'Стояча хвиля й відбиття' },
        cele: {
            pl: ['wyjaśniasz, jak fala odbita od lustra tworzy falę stojącą, i znajdujesz sondą jej węzły i strzałki;',
                'wyznaczasz prędkość światła z odległości gorących miejsc w kuchence mikrofalowej, c = 2·d·f;',
                'obliczasz, jaką część światła odbija szkło, i wyjaśniasz, jak działa warstwa przeciwodblaskowa.'],
            en: ['you explain how a wave reflected by a mirror makes a standing wave, and find its nodes and antinodes with the probe;',
                'you work out the speed of light from the spacing of the hot spots in a microwave oven, c = 2·d·f;',
                'you work out what share of light glass reflects, and explain how an anti-reflection coating works.'],
            uk: ['пояснюєш, як хвиля, відбита від дзеркала, утворює стоячу хвилю, і знаходиш зондом її вузли й пучності;',
                'визначаєш швидкість світла з відстані між гарячими місцями в мікрохвильовій печі, c = 2·d·f;',
                'обчислюєш, яку частку світла відбиває скло, і пояснюєш, як діє просвітлювальне покриття.'],
        },
        teoria: {
            pl: '<p>Fala padająca na metalowe lustro odbija się i nakłada na siebie: powstaje <b>fala stojąca</b>. W <b>węzłach</b> pole E jest stale równe zeru (jeden leży na lustrze), w <b>strzałkach</b> drga z amplitudą 2E₀, bo fala padająca i odbita dodają się tam w zgodnej fazie. Sąsiednie węzły, jak sąsiednie strzałki, dzieli <b>λ/2</b>; strzałka leży w połowie między węzłami. Pole B ma węzły tam, gdzie E ma strzałki.</p><p>W kuchence mikrofalowej fala odbija się od metalowych ścianek, a jedzenie grzeje się najmocniej w strzałkach E. Gdy gorące miejsca dzieli d, to λ = 2d, a z częstotliwością f z tabliczki kuchenki:</p><p class="wzor">c = λ · f = 2 · d · f.</p><p>Szkło też odbija część światła: przy padaniu prostopadłym na ośrodek o współczynniku załamania n odbija się część R, a przechodzi T = 1 − R:</p><p class="wzor">R = ((n − 1) / (n + 1))².</p><p>Cienka <b>warstwa przeciwodblaskowa</b> grubości λ/(4n<sub>w</sub>) sprawia, że fale odbite od jej dwóch powierzchni wygaszają się; całkowicie, gdy n<sub>w</sub> = √n.</p><p>W programie <i>Na drodze fali</i> stawia na osi lustro albo szkło; <i>Rodzaj fali → Stojąca</i> rysuje falę odbitą od lustra w y = 225 j., w skali amplitudy z suwaka; <i>Sonda i wykres</i> (S) pokazuje E i B w jednym punkcie; <i>Wartości</i> (W) podają też R i T.</p>',
            en: '<p>A wave falling on a metal mirror is reflected and overlaps itself: a <b>standing wave</b>. At the <b>nodes</b> E is zero all the time (one lies on the mirror); at the <b>antinodes</b> it swings with the amplitude 2E₀, since the incident and the reflected wave add up there in phase. Neighbouring nodes, like neighbouring antinodes, are <b>λ/2</b> apart; an antinode lies half-way between two nodes. B has its nodes where E has its antinodes.</p><p>In a microwave oven the wave is reflected by the metal walls, and food heats most at the antinodes of E. With hot spots d apart, λ = 2d, and with the frequency f on the oven’s label:</p><p class="wzor">c = λ · f = 2 · d · f.</p><p>Glass reflects some light too: at normal incidence on a medium of refractive index n the share R is reflected and T = 1 − R goes through:</p><p class="wzor">R = ((n − 1) / (n + 1))².</p><p>A thin <b>anti-reflection coating</b> λ/(4n<sub>c</sub>) thick makes the waves its two faces reflect cancel; wholly when n<sub>c</sub> = √n.</p><p>In the program <i>In the wave’s path</i> puts a mirror or glass on the axis; <i>Kind of wave → Standing</i> draws the wave reflected by a mirror at y = 225 u., scaled to the slider’s amplitude; <i>Probe and graph</i> (S) shows E and B at one point; <i>Values</i> (W) give R and T too.</p>',
            uk: '<p>Хвиля, що падає на металеве дзеркало, відбивається й накладається сама на себе: утворюється <b>стояча хвиля</b>. У <b>вузлах</b> поле E весь час дорівнює нулю (один лежить на дзеркалі), у <b>пучностях</b> воно коливається з амплітудою 2E₀, бо падаюча й відбита хвилі додаються там в однаковій фазі. Сусідні вузли, як і сусідні пучності, розділяє <b>λ/2</b>; пучність лежить посередині між вузлами. Поле B має вузли там, де E має пучності.</p><p>У мікрохвильовій печі хвиля відбивається від металевих стінок, а їжа найсильніше нагрівається в пучностях E. Коли гарячі місця розділяє d, то λ = 2d, а з частотою f із таблички печі:</p><p class="wzor">c = λ · f = 2 · d · f.</p><p>Скло теж відбиває частину світла: за нормального падіння на середовище з показником заломлення n відбивається частка R, а проходить T = 1 − R:</p><p class="wzor">R = ((n − 1) / (n + 1))².</p><p>Тонке <b>просвітлювальне покриття</b> завтовшки λ/(4n<sub>п</sub>) змушує хвилі, відбиті від двох його поверхонь, гасити одна одну; повністю — коли n<sub>п</sub> = √n.</p><p>У програмі <i>На шляху хвилі</i> ставить на вісь дзеркало або скло; <i>Вид хвилі → Стояча</i> малює хвилю, відбиту від дзеркала в y = 225 од., у масштабі амплітуди з повзунка; <i>Зонд і графік</i> (S) показує E і B в одній точці; <i>Значення</i> (W) дають також R і T.</p>',
        },
        zadania: [
            {
                widok: widok(`${mikrofale}&tor=lustro:150&sonda=0`),
                tresc: {
                    pl: '<b>Węzły i strzałki przed lustrem.</b> Fala pada na metalowe lustro. Sonda stoi w węźle pola E: wykres E jest płaski. Odczytaj z linijki jej położenie y₁. Przesuń sondę (klawisze ] i [) do strzałki w połowie drogi do lustra, potem wstecz, za y₁, do następnego węzła y₂ i uzupełnij tabelę. Porównaj |E| w strzałce z E₀ (<i>Wartości</i>), a y₁ − y₂ z λ/2. Co robi B w węzłach E?',
                    en: '<b>Nodes and antinodes in front of a mirror.</b> The wave falls on a metal mirror. The probe stands at a node of E: the graph of E is flat. Read its place y₁ off the scale. Move the probe (keys ] and [) to the antinode half-way to the mirror, then back past y₁ to the next node y₂, and fill in the table. Compare |E| at the antinode with E₀ (<i>Values</i>), and y₁ − y₂ with λ/2. What does B do at the nodes of E?',
                    uk: '<b>Вузли й пучності перед дзеркалом.</b> Хвиля падає на металеве дзеркало. Зонд стоїть у вузлі поля E: графік E плаский. Зчитай з лінійки його положення y₁. Пересунь зонд (клавіші ] і [) до пучності посередині шляху до дзеркала, потім назад, за y₁, до наступного вузла y₂, і заповни таблицю. Порівняй |E| у пучності з E₀ (<i>Значення</i>), а y₁ − y₂ — з λ/2. Що робить B у вузлах E?',
                },
                pomiary: {
                    naglowek: { pl: 'sonda', en: 'the probe', uk: 'зонд' },
                    kolumny: ['y', '|E|max', '|B|max'],
                    wiersze: [
                        { etykieta: { pl: 'węzeł y₁', en: 'node y₁', uk: 'вузол y₁' }, y: 0 },
                        { etykieta: { pl: 'strzałka', en: 'antinode', uk: 'пучність' }, y: 75 },
                        { etykieta: { pl: 'węzeł y₂', en: 'node y₂', uk: 'вузол y₂' }, y: -150 },
                    ].map((w) => ({ ...w, widok: widok(`${mikrofale}&tor=lustro:150&sonda=${w.y}`), klucz: ['sonda', 'emax', 'bmax'] })),
                },
                miejsce: ['y₁ − y₂ = ', 'λ/2 = ', 'B: '],
                klucz: ['lambda', 'polowa'],
                odpowiedz: {
                    pl: 'Na lustrze leży węzeł E, następne co λ/2; strzałka leży λ/4 przed lustrem, w połowie między węzłami. W strzałce fala padająca i odbita mają zgodne fazy i ich pola się dodają: |E| sięga 2E₀. W węzłach E pole B drga najsilniej, z amplitudą 2B₀, a w strzałkach E stoi: węzły E są strzałkami B.',
                    en: 'A node of E lies on the mirror, the next ones every λ/2; the antinode lies λ/4 in front of the mirror, half-way between the nodes. At the antinode the incident and the reflected wave are in phase and their fields add up: |E| reaches 2E₀. At the nodes of E the field B swings most strongly, with the amplitude 2B₀, and at the antinodes of E it stands still: the nodes of E are the antinodes of B.',
                    uk: 'На дзеркалі лежить вузол E, наступні — через кожні λ/2; пучність лежить на λ/4 перед дзеркалом, посередині між вузлами. У пучності падаюча й відбита хвилі мають однакові фази і їхні поля додаються: |E| сягає 2E₀. У вузлах E поле B коливається найсильніше, з амплітудою 2B₀, а в пучностях E воно не коливається: вузли E є пучностями B.',
                },
            },
            {
                widok: widok('lambda=245&amp=100&takt=0&pauza&jednostki=mikrofale&linijka&sonda=41&sonda2=-81&fala=stojaca&wartosci'),
                tresc: {
                    pl: '<b>Kuchenka mikrofalowa.</b> Tu fala jest stojąca (<i>Rodzaj fali → Stojąca</i>): lustrem jest ścianka kuchenki w y = 225 j., a częstotliwość to częstotliwość kuchenki (panel <i>Wartości</i>). Sonda stoi przy strzałce, czyli przy „gorącym miejscu”, a <i>Druga sonda</i> (2) przy sąsiedniej: panel podaje ich odległość Δy i różnicę faz Δφ. Przyjmij d = |Δy| i oblicz c = 2·d·f. Jak drgają sąsiednie strzałki względem siebie?<br><i>W domu:</i> wyjmij talerz obrotowy, połóż w kuchence tabliczkę czekolady i grzej ją ok. 20 s. Zmierz odległość d stopionych miejsc i oblicz c z częstotliwością z tabliczki kuchenki.',
                    en: '<b>A microwave oven.</b> A standing wave (<i>Kind of wave → Standing</i>): the mirror is the oven’s wall at y = 225 u., f an oven’s (<i>Values</i>). The probe and the <i>Second probe</i> (2) stand near neighbouring antinodes, “hot spots”; the panel gives their distance Δy and phase difference Δφ. Take d = |Δy| and work out c = 2·d·f. How do neighbouring antinodes swing?<br><i>At home:</i> take the turntable out, heat a bar of chocolate for about 20 s, measure the spacing d of the melted spots and work out c with the frequency on the oven’s label.',
                    uk: '<b>Мікрохвильова піч.</b> Тут хвиля стояча (<i>Вид хвилі → Стояча</i>): дзеркалом є стінка печі в y = 225 од., а частота — це частота печі (панель <i>Значення</i>). Зонд стоїть біля пучності, тобто біля «гарячого місця», а <i>Другий зонд</i> (2) — біля сусідньої: панель показує відстань Δy між ними й різницю фаз Δφ. Візьми d = |Δy| і обчисли c = 2·d·f. Як коливаються сусідні пучності одна відносно одної?<br><i>Удома:</i> вийми обертову тарілку, поклади в піч плитку шоколаду й нагрівай її близько 20 с. Виміряй відстань d між розтопленими місцями й обчисли c з частотою з таблички печі.',
                },
                miejsce: ['d = ', 'f = ', 'c = 2·d·f = ', { pl: 'czekolada: d, c = ', en: 'chocolate: d, c = ', uk: 'шоколад: d, c = ' }],
                klucz: ['lambda', 'f', 'odstepStrzalek', 'dy', 'dfi', 'v'],
                odpowiedz: {
                    pl: 'Gorące miejsca dzieli λ/2, więc c = 2·d·f = λ·f: wychodzi prędkość światła, bo mikrofale są falami elektromagnetycznymi. Sąsiednie strzałki dzieli węzeł i drgają w przeciwnych fazach (Δφ = 180°). Z czekoladą wynik zwykle zgadza się z c z dokładnością do kilku procent.',
                    en: 'The hot spots are λ/2 apart, so c = 2·d·f = λ·f: the speed of light, since microwaves are electromagnetic waves. A node lies between neighbouring antinodes, and they swing in opposite phases (Δφ = 180°). With chocolate the result usually agrees with c to within a few per cent.',
                    uk: 'Гарячі місця розділяє λ/2, тому c = 2·d·f = λ·f: виходить швидкість світла, бо мікрохвилі — електромагнітні хвилі. Сусідні пучності розділяє вузол, і вони коливаються в протилежних фазах (Δφ = 180°). Із шоколадом результат зазвичай збігається з c з точністю до кількох відсотків.',
                },
            },
            {
                widok: widok(`${swiatlo}&tor=szklo:0:225:150`),
                tresc: {
                    pl: '<b>Odbicie od szkła.</b> Światło pada prostopadle na szkło (n = 1,50), które sięga poza rysunek. Oblicz R ze wzoru, potem włącz <i>Wartości</i> (W) i sprawdź. Zmieniaj n klawiszami Q i E (o 0,05, z Shift o 0,01) i uzupełnij tabelę. Dlaczego wieczorem widzisz w szybie swoje odbicie, choć w dzień prawie go nie widać?',
                    en: '<b>Reflection from glass.</b> Light falls at right angles on glass (n = 1.50) that goes on beyond the picture. Work out R from the formula, then check it in <i>Values</i> (W). Change n with Q and E (by 0.05; with Shift, 0.01) and fill in the table. Why do you see yourself in a window in the evening but hardly by day?',
                    uk: '<b>Відбиття від скла.</b> Світло падає перпендикулярно на скло (n = 1,50), що тягнеться за межі рисунка. Обчисли R за формулою, потім увімкни <i>Значення</i> (W) і перевір. Змінюй n клавішами Q і E (на 0,05, із Shift на 0,01) і заповни таблицю. Чому ввечері ти бачиш у шибці своє відображення, хоча вдень його майже не видно?',
                },
                pomiary: {
                    naglowek: 'n',
                    kolumny: [{ pl: 'R (wzór)', en: 'R (formula)', uk: 'R (формула)' }, { pl: 'R (program)', en: 'R (program)', uk: 'R (програма)' }, 'T'],
                    wiersze: [
                        { n: '133', etykieta: { pl: '1,33 (woda)', en: '1.33 (water)', uk: '1,33 (вода)' } },
                        { n: '150', etykieta: { pl: '1,50 (szkło)', en: '1.50 (glass)', uk: '1,50 (скло)' } },
                        { n: '242', etykieta: { pl: '2,42 (diament)', en: '2.42 (diamond)', uk: '2,42 (алмаз)' } },
                    ].map((w) => ({ ...w, widok: widok(`${swiatlo}&tor=szklo:0:225:${w.n}`), klucz: ['R', 'przepuszczone'] })),
                },
                miejsce: [{ pl: 'odbicie w szybie: ', en: 'the reflection in a window: ', uk: 'відображення в шибці: ' }],
                klucz: [],
                odpowiedz: {
                    pl: 'R = ((n − 1)/(n + 1))², a reszta, T = 1 − R, przechodzi: szkło nie pochłania. Każda powierzchnia szyby odbija kilka procent światła; wieczorem światło odbite od jasnego pokoju jest silniejsze niż to, które przechodzi z ciemnej ulicy. Diament odbija od powierzchni dużo więcej niż szkło: to jedna z przyczyn jego blasku, obok całkowitego wewnętrznego odbicia.',
                    en: 'R = ((n − 1)/(n + 1))², and the rest, T = 1 − R, goes through: the glass absorbs nothing. Each face of a window reflects a few per cent of the light; in the evening the light reflected from the bright room is stronger than what comes through from the dark street. Diamond’s surface reflects much more than glass: one reason for its sparkle, besides total internal reflection.',
                    uk: 'R = ((n − 1)/(n + 1))², а решта, T = 1 − R, проходить: скло не поглинає. Кожна поверхня шибки відбиває кілька відсотків світла; увечері світло, відбите від яскравої кімнати, сильніше за те, що проходить із темної вулиці. Поверхня алмазу відбиває значно більше, ніж скло: це одна з причин його блиску, поряд із повним внутрішнім відбиттям.',
                },
            },
            {
                widok: widok(`${powloka}&tor=szklo:-50:0:138,szklo:0:225:150`),
                tresc: {
                    pl: '<b>Warstwa przeciwodblaskowa.</b> Na szkło (n = 1,50) naniesiono warstwę fluorku magnezu (n<sub>w</sub> = 1,38). Zmierz linijką jej grubość d i sprawdź, że d = λ/(4n<sub>w</sub>) dla tej fali (λ z panelu <i>Wartości</i>). Uzupełnij tabelę. Jakie n<sub>w</sub> dałoby R = 0? Dlaczego dla światła czerwonego warstwa działa gorzej?',
                    en: '<b>An anti-reflection coating.</b> The glass (n = 1.50) is coated with magnesium fluoride (n<sub>c</sub> = 1.38). Measure the coating’s thickness d with the scale and check that d = λ/(4n<sub>c</sub>) (λ from <i>Values</i>). Fill in the table. What n<sub>c</sub> would give R = 0? Why does the coating work less well for red light?',
                    uk: '<b>Просвітлювальне покриття.</b> На скло (n = 1,50) нанесли шар фториду магнію (n<sub>п</sub> = 1,38). Виміряй лінійкою його товщину d і перевір, що d = λ/(4n<sub>п</sub>) для цієї хвилі (λ з панелі <i>Значення</i>). Заповни таблицю. Яке n<sub>п</sub> дало б R = 0? Чому для червоного світла покриття діє гірше?',
                },
                pomiary: {
                    naglowek: '',
                    kolumny: ['λ', 'R', 'T'],
                    wiersze: [
                        { etykieta: { pl: 'bez warstwy', en: 'uncoated', uk: 'без покриття' }, widok: widok(`${powloka}&tor=szklo:0:225:150`) },
                        { etykieta: { pl: 'z warstwą', en: 'coated', uk: 'з покриттям' }, widok: widok(`${powloka}&tor=szklo:-50:0:138,szklo:0:225:150`) },
                        { etykieta: { pl: 'z warstwą, światło czerwone', en: 'coated, red light', uk: 'з покриттям, червоне світло' },
                            widok: widok('lambda=400&amp=100&takt=0&pauza&jednostki=swiatlo&linijka&tor=szklo:-50:0:138,szklo:0:225:150') },
                    ].map((w) => ({ ...w, klucz: ['lambda', 'R', 'przepuszczone'] })),
                },
                miejsce: ['d = λ/(4n) = ', 'R = 0: n = '],
                klucz: [],
                odpowiedz: {
                    pl: 'Fale odbite od obu powierzchni warstwy mają drogi różniące się o 2·n<sub>w</sub>·d = λ/2, więc wygaszają się i odbicie spada. Całkowicie znikają, gdy obie są równie silne, czyli przy n<sub>w</sub> = √1,50 ≈ 1,22; wtedy R = ((n − n<sub>w</sub>²)/(n + n<sub>w</sub>²))² = 0. Dla fali dłuższej warstwa nie jest już ćwierćfalowa i wygaszanie jest niepełne; dlatego powłoki dobiera się do środka widma, a obiektywy odbijają słabe, zabarwione światło.',
                    en: 'The waves reflected by the coating’s two faces have paths 2·n<sub>c</sub>·d = λ/2 apart, so they cancel and the reflection falls. They vanish wholly when both are equally strong, that is at n<sub>c</sub> = √1.50 ≈ 1.22; then R = ((n − n<sub>c</sub>²)/(n + n<sub>c</sub>²))² = 0. For a longer wave the coating is no longer a quarter-wave one and the cancelling is partial; so coatings are chosen for the middle of the spectrum, and lenses reflect a faint, coloured light.',
                    uk: 'Хвилі, відбиті від двох поверхонь покриття, мають шляхи, що різняться на 2·n<sub>п</sub>·d = λ/2, тож гасять одна одну, і відбиття слабшає. Повністю вони зникають, коли обидві однаково сильні, тобто за n<sub>п</sub> = √1,50 ≈ 1,22; тоді R = ((n − n<sub>п</sub>²)/(n + n<sub>п</sub>²))² = 0. Для довшої хвилі покриття вже не чвертьхвильове і гасіння неповне; тому покриття добирають до середини спектра, а об’єктиви відбивають слабке забарвлене світло.',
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
        indeksDruk: 'Drukuj z przeglądarki na A4: karta pracy zajmuje dwie strony (jedną kartkę dwustronnie), klucz jedną albo dwie.',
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
        indeksDruk: 'Print from the browser on A4: a worksheet takes two pages (one sheet printed on both sides), a key one or two.',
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
        indeksDruk: 'Друкуй із браузера на A4: робочий аркуш займає дві сторінки (один аркуш із двох боків), ключ — одну або дві.',
        widokProgramu: 'Зображення з програми у вигляді завдання',
    },
};
