# Turns the baked labels and characters kept in raster/wypieczone/ into the C++
# arrays the raster draws with. CMake alone, run at build time by the host's
# cmake, so the desktop's build and emscripten's make the same sources:
#   cmake -DZRODLO=raster/wypieczone -DCEL=DIR -P raster/wypieczone.cmake
# writes DIR/znaki_dane.cpp and DIR/etykiety_dane.cpp.
cmake_minimum_required(VERSION 3.25)

set(piksele "${CEL}/wypieczone")
file(REMOVE_RECURSE "${piksele}")
file(ARCHIVE_EXTRACT INPUT "${ZRODLO}/piksele.tar.xz" DESTINATION "${piksele}")

set(naglowek_zrodla
    "// Made by raster/wypieczone.cmake from raster/wypieczone/ at build time.\n\n// clang-format off\n\n")

# The lines of an index, its comments left out.
function(wiersze_spisu plik wynik)
    file(STRINGS "${plik}" wiersze ENCODING UTF-8 REGEX "^[^#]")
    set(${wynik} "${wiersze}" PARENT_SCOPE)
endfunction()

# A file's bytes in hex, with its size in bytes.
function(bajty_pliku plik wynik rozmiar)
    file(READ "${plik}" hex HEX)
    string(LENGTH "${hex}" n)
    math(EXPR n "${n} / 2")
    set(${wynik} "${hex}" PARENT_SCOPE)
    set(${rozmiar} ${n} PARENT_SCOPE)
endfunction()

# Hex digits as the items of an array, bajtow bytes to an item, sixteen or
# six items to a line.
function(elementy hex bajtow przyrostek wynik)
    set(h "[0-9a-f][0-9a-f]")
    if(bajtow EQUAL 1)
        string(REGEX REPLACE "(${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h})"
            "\\1\n" hex "${hex}")
        string(REGEX REPLACE "(${h})" "0x\\1${przyrostek}," hex "${hex}")
    else()
        string(REGEX REPLACE "(${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h}${h})"
            "\\1\n" hex "${hex}")
        string(REGEX REPLACE "(${h}${h}${h}${h})" "0x\\1${przyrostek}," hex "${hex}")
    endif()
    if(NOT hex MATCHES "\n$")
        string(APPEND hex "\n")
    endif()
    set(${wynik} "${hex}" PARENT_SCOPE)
endfunction()

function(sprawdz_rozmiar plik rozmiar oczekiwany)
    if(NOT rozmiar EQUAL oczekiwany)
        message(FATAL_ERROR "${plik} holds ${rozmiar} bytes, its index says ${oczekiwany}")
    endif()
endfunction()

# The values' characters: each one's grays as a piece of one array.
set(tekst "\"((\\\\.|[^\"\\\\])*)\"")
wiersze_spisu("${ZRODLO}/znaki.txt" wiersze)
set(tabela "")
set(przesuniecie 0)
foreach(wiersz IN LISTS wiersze)
    if(NOT wiersz MATCHES "^(${tekst}) ([0-9]+) ([0-9]+)$")
        message(FATAL_ERROR "znaki.txt: not a character: ${wiersz}")
    endif()
    math(EXPR n "${CMAKE_MATCH_4} * ${CMAKE_MATCH_5}")
    string(APPEND tabela "    {${CMAKE_MATCH_1}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}, "
        "{szarosci + ${przesuniecie}, ${n}}},\n")
    math(EXPR przesuniecie "${przesuniecie} + ${n}")
endforeach()
bajty_pliku("${piksele}/znaki.bin" hex rozmiar)
sprawdz_rozmiar(znaki.bin ${rozmiar} ${przesuniecie})
elementy("${hex}" 1 "" szarosci)
file(WRITE "${CEL}/znaki_dane.cpp" "${naglowek_zrodla}"
    "#include \"znaki.h\"\n\nnamespace orvensa {\n\nnamespace {\n\n"
    "constexpr std::uint8_t szarosci[] = {\n${szarosci}};\n\n"
    "constexpr Znak znaki[] = {\n${tabela}};\n\n} // namespace\n\n"
    "std::span<const Znak> wypieczoneZnaki()\n{\n    return znaki;\n}\n\n"
    "} // namespace orvensa\n\n// clang-format on\n")

# The labels: each one's colours as a piece of one array, and the ink beyond
# its box as a piece of another.
wiersze_spisu("${ZRODLO}/etykiety.txt" wiersze)
bajty_pliku("${piksele}/rozlania.bin" rozlania rozmiar_rozlan)
string(LENGTH "${rozlania}" dlugosc_rozlan)
set(tabela "")
set(rozlane "")
set(przesuniecie 0)
set(rozlan 0)
set(kolor "([0-9a-f]+)")
foreach(wiersz IN LISTS wiersze)
    if(NOT wiersz MATCHES "^(${tekst}) ([0-9]+) ${kolor} ${kolor} ([0-9]+)(( -?[0-9]+,-?[0-9]+)*)$")
        message(FATAL_ERROR "etykiety.txt: not a label: ${wiersz}")
    endif()
    set(poczatek "{${CMAKE_MATCH_1}, ${CMAKE_MATCH_4}, 0x${CMAKE_MATCH_5}u, 0x${CMAKE_MATCH_6}u, ${CMAKE_MATCH_7}")
    math(EXPR n "${CMAKE_MATCH_4} * ${CMAKE_MATCH_7}")
    string(REGEX MATCHALL "-?[0-9]+,-?[0-9]+" miejsca "${CMAKE_MATCH_8}")
    list(LENGTH miejsca ile)
    set(ink "{}")
    if(ile GREATER 0)
        set(ink "{rozlane + ${rozlan}, ${ile}}")
    endif()
    foreach(miejsce IN LISTS miejsca)
        string(APPEND rozlane "    {${miejsce}, {{\n")
        foreach(kanal RANGE 2)
            math(EXPR od "(${rozlan} * 3 + ${kanal}) * 512")
            math(EXPR koniec "${od} + 512")
            if(koniec GREATER dlugosc_rozlan)
                message(FATAL_ERROR "rozlania.bin is shorter than etykiety.txt says")
            endif()
            string(SUBSTRING "${rozlania}" ${od} 512 hex)
            elementy("${hex}" 1 "" bajty)
            string(APPEND rozlane "        {{\n${bajty}}},\n")
        endforeach()
        string(APPEND rozlane "    }}},\n")
        math(EXPR rozlan "${rozlan} + 1")
    endforeach()
    string(APPEND tabela "    ${poczatek}, {piksele + ${przesuniecie}, ${n}}, ${ink}},\n")
    math(EXPR przesuniecie "${przesuniecie} + ${n}")
endforeach()
bajty_pliku("${piksele}/etykiety.bin" hex rozmiar)
math(EXPR rozmiar "${rozmiar} / 4")
sprawdz_rozmiar(etykiety.bin ${rozmiar} ${przesuniecie})
math(EXPR oczekiwane "${rozlan} * 768")
sprawdz_rozmiar(rozlania.bin ${rozmiar_rozlan} ${oczekiwane})
elementy("${hex}" 4 "u" kolory)
if(rozlan GREATER 0)
    set(rozlane "constexpr Rozlanie rozlane[] = {\n${rozlane}};\n\n")
endif()
file(WRITE "${CEL}/etykiety_dane.cpp" "${naglowek_zrodla}"
    "#include \"etykiety.h\"\n\nnamespace orvensa {\n\nnamespace {\n\n"
    "constexpr Kolor piksele[] = {\n${kolory}};\n\n${rozlane}"
    "constexpr Etykieta etykiety[] = {\n${tabela}};\n\n} // namespace\n\n"
    "std::span<const Etykieta> wypieczoneEtykiety()\n{\n    return etykiety;\n}\n\n"
    "} // namespace orvensa\n\n// clang-format on\n")
