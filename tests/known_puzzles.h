// Puzzles the game has always made: for a seed (the low 32 bits of the
// clock at Start Puzzle) and a size, the words drawn and the board the
// scramble leaves ("." the gap), with the shipped word lists. A change in
// the draw or in the scramble changes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Known {
    int size;
    std::uint32_t seed;
    std::vector<std::u16string> words;
    const char* board;
};

inline const Known kKnown[] = {
    {4, 0U, {u"BAAS", u"FURY", u"EYES", u"PIT"}, "BSSE/IAAY/TUP./YFER/"},
    {4, 1234567890U, {u"GOON", u"JUDO", u"MOTS", u"NOT"}, "OJTD/UON./TONS/OGMO/"},
    {4, 1800000000U, {u"OMIT", u"BEYS", u"SLIT", u"FRO"}, "ERIT/.OIL/FMTY/SBOS/"},
    {4, 7U, {u"DUDE", u"JEEP", u"SUMS", u"YOB"}, "SEU./JDED/OMSU/YBEP/"},
    {4, 2000000000U, {u"VIAL", u"PEPS", u"ODOR", u"MUG"}, "MEDA/UVPO/.OPL/GSRI/"},
    {5, 0U, {u"ATONE", u"FLASK", u"EASED", u"RATER", u"WENS"}, "FLSNS/AWEDR/KESAT/ERAEE/.AOTN/"},
    {5,
     1234567890U,
     {u"GAUGE", u"JIBES", u"NAVEL", u"OCTET", u"FOOD"},
     "EAUEE/VGSJE/TICGA/.FOLO/NOTBD/"},
    {5,
     1800000000U,
     {u"PANTS", u"BEECH", u"SMOCK", u"FILES", u"ROMP"},
     "EOELH/MCNS./BKTRS/OCEPF/AISPM/"},
    {5, 7U, {u"DIRER", u"INFIX", u"STEWS", u"WORMY", u"HUED"}, "EIDII/RN.YF/SEWER/WRHUX/TOMDS/"},
    {5,
     2000000000U,
     {u"UNARY", u"POLIS", u"PADDY", u"MULES", u"VAST"},
     "PMASS/LYDUT/AULYN/.SDRI/VAEOP/"},
    {6,
     0U,
     {u"ATAXIA", u"FESSED", u"DRUIDS", u"RAMIFY", u"VERGED", u"BUNTS"},
     "UDFEDY/FMESDS/AXDUAS/RARIEI/T.ESBG/RAVINT/"},
    {6,
     1234567890U,
     {u"FUSSES", u"INVEST", u"NAPPED", u"OFFERS", u"FACTOR", u"BAYED"},
     "OENAVN/IFSD.T/FUSEPS/FEDSSR/PFEOTE/CBAARY/"},
    {6,
     1800000000U,
     {u"PARERS", u"BEDAUB", u"SKIVER", u"FAKIRS", u"ROPERS", u"FONTS"},
     "EIERUR/AFARB./KNRVES/OSISSA/EDKFRR/OPTPBS/"},
    {6,
     7U,
     {u"DEMARK", u"IMPALE", u"SPYING", u"WINDOW", u"HEMMER", u"LOOTS"},
     "AYMGNR/PMMPMA/ESDESR/DIW.EK/IELOTL/WHOOIN/"},
    {6,
     2000000000U,
     {u"TWIGGY", u"POKERS", u"PAEANS", u"MOVING", u"TUBFUL", u"NOISY"},
     "MAPOIY/TVTGGL/UOWEGE/BFPNYU/N.SINI/OSSKRA/"},
};
