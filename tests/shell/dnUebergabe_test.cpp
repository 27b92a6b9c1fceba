/*
 * Checks the message that hands a file name from one instance to another: a four-byte head with
 * the length, followed by the name in UTF-8. UebergabeKodieren builds it, and TUebergabePuffer
 * collects the bytes in pieces of any size and reports whether the message is incomplete, finished
 * or refused. A name can be read only in the finished state.
 */
#include "dnUebergabe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DnUebergabe, RoundTripInAnyChunks)
{
    // The empty name is a valid message of just the head, so it must finish after four bytes.
    for (const std::string& name : {std::string("/home/ab/Bau grube Süd – 2.dnp"), std::string()}) {
        const std::string msg = UebergabeKodieren(name);
        ASSERT_EQ(msg.size(), 4 + name.size());
        for (std::size_t chunk : {std::size_t(1), std::size_t(3), msg.size()}) {
            TUebergabePuffer p;
            TUebergabePuffer::TZustand z = TUebergabePuffer::uzUnvollstaendig;
            for (std::size_t i = 0; i < msg.size(); i += chunk) {
                // Checked before each piece is added: the buffer may not report completion while
                // bytes are still to come.
                EXPECT_EQ(z, TUebergabePuffer::uzUnvollstaendig);
                z = p.Hinzu(std::string_view(msg).substr(i, chunk));
            }
            ASSERT_EQ(z, TUebergabePuffer::uzFertig) << name << " in chunks of " << chunk;
            EXPECT_EQ(p.Datei(), name);
        }
    }
}

TEST(DnUebergabe, DamagedMessagesAreRefused)
{
    // Takes the head from a real message with a name of n bytes, so a row can announce one length
    // and then send something else.
    auto kopf = [](std::size_t n) { return UebergabeKodieren(std::string(n, 'x')).substr(0, 4); };
    struct TFall {
        const char* Was;
        std::string Bytes;
        TUebergabePuffer::TZustand Zustand;
    };
    // Too few bytes leave the message incomplete, as more may follow; too many refuse it. The
    // limit is applied to the head alone, before any name byte arrives. The UTF-8 rows announce
    // exactly the bytes they send, so the content and not the length decides, for example 2 bytes
    // for C3 28.
    const TFall faelle[] = {
        {"head only", kopf(5), TUebergabePuffer::uzUnvollstaendig},
        {"name cut short", kopf(5) + "abc", TUebergabePuffer::uzUnvollstaendig},
        {"length beyond the limit", kopf(cUebergabeMax + 1), TUebergabePuffer::uzFehler},
        {"bytes behind the message", UebergabeKodieren("a.dnp") + "x", TUebergabePuffer::uzFehler},
        {"no UTF-8", kopf(2) + "\xC3\x28", TUebergabePuffer::uzFehler},
        {"overlong form", kopf(2) + "\xC0\x80", TUebergabePuffer::uzFehler},
        {"surrogate", kopf(3) + "\xED\xA0\x80", TUebergabePuffer::uzFehler},
        {"sequence cut at the end", kopf(2) + "a\xE2", TUebergabePuffer::uzFehler},
        {"zero byte", kopf(3) + std::string("a\0b", 3), TUebergabePuffer::uzFehler},
        {"four-byte character", kopf(4) + "\xF0\x9F\x98\x80", TUebergabePuffer::uzFertig},
    };
    for (const TFall& f : faelle) {
        TUebergabePuffer p;
        EXPECT_EQ(p.Hinzu(f.Bytes), f.Zustand) << f.Was;
        EXPECT_EQ(p.Datei().has_value(), f.Zustand == TUebergabePuffer::uzFertig) << f.Was;
    }

    // A message once refused stays refused.
    TUebergabePuffer p;
    // This message is complete. One further byte turns it into an error, and after that even an
    // empty piece does not bring the name back.
    p.Hinzu(UebergabeKodieren("a.dnp"));
    EXPECT_EQ(p.Hinzu("z"), TUebergabePuffer::uzFehler);
    EXPECT_EQ(p.Hinzu(""), TUebergabePuffer::uzFehler);
    EXPECT_FALSE(p.Datei().has_value());
}

} // namespace
