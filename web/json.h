/*
 * Appends JSON to one string through chained calls, with a single flag deciding whether a comma
 * goes before the next item. Nothing checks the nesting, so the caller must match brackets and
 * follow every key with one value.
 */
#pragma once

// JSON, as much as the page's module needs: strings escaped, numbers as they are.

#include <string>
#include <string_view>

namespace orvensa {

class Json
{
public:
    Json &klucz(std::string_view k)
    {
        przecinek();
        cytat(k);
        t_ += ':';
        // The value after a key takes no comma, so {"a":1 comes out rather than {"a":,1.
        pierwszy_ = true;
        return *this;
    }
    Json &tekst(std::string_view v)
    {
        przecinek();
        cytat(v);
        return *this;
    }
    Json &liczba(double v)
    {
        przecinek();
        const auto calkowita = static_cast<long long>(v);
        // Whole values print without a fraction, others with six decimals: 3.0 gives 3, 0.5 gives
        // 0.500000.
        t_ += static_cast<double>(calkowita) == v ? std::to_string(calkowita) : std::to_string(v);
        return *this;
    }
    Json &prawda(bool v)
    {
        przecinek();
        t_ += v ? "true" : "false";
        return *this;
    }
    Json &otworz(char nawias)
    {
        przecinek();
        t_ += nawias;
        pierwszy_ = true;
        return *this;
    }
    Json &zamknij(char nawias)
    {
        t_ += nawias;
        // The closed object or array counts as an item, so whatever follows it needs a comma, even
        // if it was empty.
        pierwszy_ = false;
        return *this;
    }
    Json &pole(std::string_view k, std::string_view v) { return klucz(k).tekst(v); }
    Json &pole(std::string_view k, double v) { return klucz(k).liczba(v); }
    Json &flaga(std::string_view k, bool v) { return klucz(k).prawda(v); }
    const std::string &wynik() const { return t_; }

private:
    void cytat(std::string_view v)
    {
        t_ += '"';
        for (const char c : v) {
            if (c == '"' || c == '\\') {
                t_ += '\\';
                t_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char cyfry[] = "0123456789abcdef";
                t_ += "\\u00";
                t_ += cyfry[(c >> 4) & 0xf];
                t_ += cyfry[c & 0xf];
            } else {
                t_ += c;
            }
        }
        t_ += '"';
    }

    void przecinek()
    {
        if (!pierwszy_) {
            t_ += ',';
        }
        pierwszy_ = false;
    }

    std::string t_;
    bool pierwszy_ = true;
};

} // namespace orvensa
