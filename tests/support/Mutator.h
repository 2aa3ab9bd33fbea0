#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace Test {

// How many mutated inputs a fuzz test feeds: its small default, or CX_FUZZ_ROUNDS for a long local run.
inline int fuzzRounds(int fallback)
{
    const char* rounds = std::getenv("CX_FUZZ_ROUNDS");
    const int value = rounds ? std::atoi(rounds) : 0;
    return value > 0 ? value : fallback;
}

// The seed of a fuzz test: its own, or CX_FUZZ_SEED to look elsewhere.
inline std::uint32_t fuzzSeed(std::uint32_t fallback)
{
    const char* seed = std::getenv("CX_FUZZ_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : fallback;
}

// Seeded mutations of a valid input: of its bytes, and of its XML elements, attributes and texts.
class CMutator
{
public:
    explicit CMutator(std::uint32_t seed) : m_random(seed) { }

    int draw(int bound) { return bound <= 0 ? 0 : static_cast<int>(m_random() % static_cast<std::uint32_t>(bound)); }
    std::mt19937& engine() { return m_random; }

    // One to four byte edits: flip, insert, delete, duplicate a run, truncate.
    QByteArray bytes(QByteArray input)
    {
        const int edits = 1 + draw(4);
        for (int i = 0; i < edits; ++i) {
            const int at = draw(static_cast<int>(input.size()) + 1);
            switch (draw(6)) {
            case 0:
                if (at < input.size())
                    input[at] = static_cast<char>(input[at] ^ (1 << draw(8)));
                break;
            case 1:
                input.insert(at, static_cast<char>(draw(256)));
                break;
            case 2:
                input.remove(at, 1 + draw(16));
                break;
            case 3: {
                const QByteArray run = input.mid(at, 1 + draw(64));
                input.insert(draw(static_cast<int>(input.size()) + 1), run.repeated(1 + draw(4)));
                break;
            }
            case 4:
                input.truncate(at);
                break;
            default:
                if (at < input.size())
                    input[at] = kSpecial[draw(sizeof kSpecial - 1)];
                break;
            }
        }
        return input;
    }

    // A hostile value for a number or a name.
    QString value()
    {
        static const char* const values[] = { "", "-1", "0", "-2147483648", "2147483647", "2147483648",
            "4294967295", "4294967296", "99999999999999999999", "-99999999999999999999", "1e308", "nan", "inf",
            "0x7fffffff", " 1", "1 ", "abc", "\t", "65536", "-65536", "255.255.255.255", "999.1.1.1",
            "1.2.3", "Fa0/0", "Serial9/9/9", "<&>", "%s%n", "\xc3\xa9" };
        if (draw(8) == 0)
            return QString(1 + draw(5000), QLatin1Char("aZ9 -/."[draw(7)]));
        return QString::fromUtf8(values[draw(sizeof values / sizeof values[0])]);
    }

    // One to three edits of the tree: swap, drop, duplicate or empty elements; change texts and attributes;
    // nest an element in itself many times.
    void xml(QDomDocument& doc)
    {
        const int edits = 1 + draw(3);
        for (int i = 0; i < edits; ++i) {
            QList<QDomElement> all;
            collect(doc.documentElement(), all);
            if (all.isEmpty())
                return;
            QDomElement picked = all[draw(static_cast<int>(all.size()))];
            QDomNode parent = picked.parentNode();
            switch (draw(8)) {
            case 0: { // swap with a sibling
                const QDomElement next = picked.nextSiblingElement();
                if (!next.isNull() && !parent.isNull())
                    parent.insertBefore(next, picked);
                break;
            }
            case 1: // remove
                if (!parent.isNull() && parent.isElement())
                    parent.removeChild(picked);
                break;
            case 2: // duplicate
                if (!parent.isNull() && parent.isElement())
                    parent.insertAfter(picked.cloneNode(true), picked);
                break;
            case 3: // empty it
                while (picked.hasChildNodes())
                    picked.removeChild(picked.firstChild());
                break;
            case 4: { // a hostile text
                while (picked.hasChildNodes())
                    picked.removeChild(picked.firstChild());
                picked.appendChild(doc.createTextNode(value()));
                break;
            }
            case 5: { // a hostile attribute value, or one removed
                const QDomNamedNodeMap attributes = picked.attributes();
                if (attributes.count() > 0) {
                    const QString name = attributes.item(draw(attributes.count())).nodeName();
                    if (draw(3) == 0)
                        picked.removeAttribute(name);
                    else
                        picked.setAttribute(name, value());
                }
                break;
            }
            case 6: { // nested in itself
                QDomElement inner = picked.cloneNode(true).toElement();
                const int depth = 1 + draw(draw(4) == 0 ? 80 : 4);
                for (int level = 0; level < depth; ++level) {
                    QDomElement outer = doc.createElement(picked.tagName());
                    outer.appendChild(inner);
                    inner = outer;
                }
                if (!parent.isNull())
                    parent.replaceChild(inner, picked);
                break;
            }
            default: { // moved under another element
                QDomElement host = all[draw(static_cast<int>(all.size()))];
                if (!parent.isNull() && parent.isElement() && host != picked && !isInside(host, picked))
                    host.appendChild(picked);
                break;
            }
            }
        }
    }

    // The text with a tree edit when it parses, or a byte edit (always a byte edit in one of four).
    QByteArray text(const QByteArray& valid)
    {
        if (draw(4) != 0) {
            QDomDocument doc;
            if (doc.setContent(valid)) {
                xml(doc);
                return doc.toByteArray(1);
            }
        }
        return bytes(valid);
    }

    // One to six edits of a configuration's lines: a line dropped, repeated or swapped, a word replaced by a
    // hostile value, a line's bytes mutated, or the text cut short.
    std::vector<std::string> lines(std::vector<std::string> text)
    {
        const int edits = 1 + draw(6);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const auto at = static_cast<std::size_t>(draw(static_cast<int>(text.size())));
            switch (draw(6)) {
            case 0:
                text.erase(text.begin() + static_cast<long>(at));
                break;
            case 1:
                text.insert(text.begin() + static_cast<long>(at), text[at]);
                break;
            case 2:
                std::swap(text[at], text[static_cast<std::size_t>(draw(static_cast<int>(text.size())))]);
                break;
            case 3: {
                std::string& line = text[at];
                const std::size_t space = line.find(' ', static_cast<std::size_t>(draw(static_cast<int>(line.size()) + 1)));
                line = (space == std::string::npos ? line : line.substr(0, space + 1)) + value().toStdString();
                break;
            }
            case 4:
                text[at] = bytes(QByteArray::fromStdString(text[at])).toStdString();
                break;
            default:
                text.resize(at);
                break;
            }
        }
        return text;
    }

private:
    static void collect(const QDomElement& element, QList<QDomElement>& all)
    {
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            all.append(child);
            collect(child, all);
        }
    }
    static bool isInside(QDomNode node, const QDomNode& ancestor)
    {
        for (; !node.isNull(); node = node.parentNode())
            if (node == ancestor)
                return true;
        return false;
    }

    static constexpr char kSpecial[] = "<>&\"'/=\0\x03\n\r\t\x7f\xff-9";
    std::mt19937 m_random;
};

// Types a seeded random stream of keys through `press(key, modifiers)`: printable characters and words of
// the console's commands, Return, Tab, '?', Backspace, arrows, every control key (Ctrl+Z, Ctrl+C, Ctrl+Shift+6
// among them, with the Ctrl modifier of the line), very long lines, and now and then `wait(ms)` of simulated
// time. The key codes are the line's own: arrows 1 to 4 with no key, control keys 0 to 31 with `ctrl`.
inline void typeRandomKeys(CMutator& random, int count, int ctrl, const std::vector<std::string>& words,
    const std::function<void(int, int)>& press, const std::function<void(std::uint64_t)>& wait)
{
    static const std::string printable = "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789/.-:\"!#?*|<>()[]{}~^";
    auto typeText = [&](const std::string& text) {
        for (const char c : text)
            press(static_cast<unsigned char>(c), 0);
    };
    for (int i = 0; i < count; ++i) {
        switch (random.draw(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (!words.empty())
                typeText(words[random.draw(static_cast<int>(words.size()))] + ' ');
            break;
        case 4:
        case 5:
            press(static_cast<unsigned char>(printable[random.draw(static_cast<int>(printable.size()))]), 0);
            break;
        case 6:
        case 7:
            press('\r', 0);
            break;
        case 8:
            press(random.draw(2) ? '\t' : '?', 0);
            break;
        case 9:
            press(random.draw(32), ctrl); // Ctrl+Z is 26, Ctrl+C 3, Ctrl+Shift+6 30
            break;
        case 10:
            press(0, 1 + random.draw(4));
            break;
        case 11:
            press(random.draw(2) ? 8 : 127, 0);
            break;
        case 12:
            if (random.draw(8) == 0)
                typeText(std::string(static_cast<std::size_t>(200 + random.draw(400)), "xa1 ."[random.draw(5)]));
            else
                press(random.draw(256), random.draw(8) == 0 ? random.draw(2048) : 0);
            break;
        case 13:
            typeText(random.value().toStdString());
            break;
        case 14:
            if (random.draw(4) == 0)
                wait(static_cast<std::uint64_t>(random.draw(random.draw(8) == 0 ? 120000 : 3000)));
            break;
        default:
            press(' ', 0);
            break;
        }
    }
}

// Streams of random keys of `count` keys in all, in runs of about fifty that each begin by typing one of the
// paths (the keys that lead from anywhere to a mode, such as "\x03\renable\rconfigure terminal\r"), so that
// every mode of a console meets the stream.
inline void typeRandomKeysFromModes(CMutator& random, int count, int ctrl, const std::vector<std::string>& paths,
    const std::vector<std::string>& words, const std::function<void(int, int)>& press,
    const std::function<void(std::uint64_t)>& wait)
{
    for (int typed = 0; typed < count; typed += 50) {
        if (!paths.empty()) {
            for (const char c : paths[static_cast<std::size_t>(random.draw(static_cast<int>(paths.size())))])
                press(static_cast<unsigned char>(c), static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\t' ? ctrl : 0);
        }
        typeRandomKeys(random, 50, ctrl, words, press, wait);
        wait(static_cast<std::uint64_t>(random.draw(2000)));
    }
}

} // namespace Test
