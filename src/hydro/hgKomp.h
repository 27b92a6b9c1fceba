// hgKomp: the rules of the compact input ("Eingangswerte"), the dialog in which a whole project is
// typed on one form: the ring of its pages, the checks of all values together before OK lets
// anything through (errors always block, warnings only while the project shows warnings), the
// rules that run when a field is left, the completeness mark of the installation depth, the
// height-system switch and the change test. Everything works on the dialog's copies (hgGeo's
// TGeoKopie); the form only shows and reads fields and asks what to do next.
//
// Form of the copies: each rule computes in depth form (KompInTiefen) and ends in the form the
// option mitNN asks for (KompInNN). The conversions are those of the hydrogeology dialogs, so the
// two kinds of input dialog hold a project's levels alike.
#pragma once

#include "hgGeo.h"
#include "plCanvas.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------

inline constexpr const char* cKompTitel = "Eingangswerte ";
inline constexpr const char* cKompKopf = "Bitte überprüfen Sie die Eingaben.";
inline constexpr const char* cKompRwsText =
    "Information: Höhenangaben sind auf den Ruhewasserspiegel bezogen.";
inline constexpr const char* cKompNNText = "Information: Höhensystem: ";

// "Sichardt", "Kussakin" (each with "+Wb" when mitWeber), "Minimalreichw.", "konstante Rw"; any
// other code: empty.
std::string RwArtName(int RwArt, bool mitWeber);
// "Die <Name> muss bekannt sein".
std::string Fehlt(const std::string& Name);

// ---------------------------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------------------------

inline constexpr int cSeiteHoehen = 1;
inline constexpr int cSeiteBoden = 2;
inline constexpr int cSeiteBauGr = 4;
inline constexpr int cSeiteTiefBr = 5;
inline constexpr int cSeiteSiSchl = 6;
inline constexpr int cSeiteVlanz = 7;
inline constexpr int cSeiteHinweise = 9;

// The page of the installation: 5 for types 1, 2 and 7, 7 for wellpoints (3), 6 for slots (4).
int KompAnlSeite(int BrT);
// The soil page shows the layered-soil card: offset layers (bit 128 of ku.Info) or type 5.
bool KompGeschichtet(const TGwL& GwL);
// The pages of the tree, in their order (without the message page).
std::vector<int> KompSeiten(int BrT);
// The page that "Weiter »" / "« Zurück" leads to; 0: none.
int KompWeiter(int Seite, int BrT, bool Geschichtet);
int KompZurueck(int Seite, int BrT, bool Geschichtet);

// ---------------------------------------------------------------------------------------------
// Form of the copies
// ---------------------------------------------------------------------------------------------

// Installation depth of the project's installation (wells or wellpoints: BrAnl, else SiAnl).
double KompEintauchTiefe(const TGeoKopie& K);
// To depth form when the copies are in NN form.
void KompInTiefen(TGeoKopie& K);
// To NN form when the option asks for it and the copies are in depth form.
void KompInNN(TGeoKopie& K);
// The height-system switch: the option toggles and the copies follow it. False and nothing
// changed when the levels cannot be converted: OkG undefined while another level is known (the
// numbers would be relabelled as heights without being heights).
bool KompWechsleHoehensystem(TGeoKopie& K);

// ---------------------------------------------------------------------------------------------
// Checks before OK
// ---------------------------------------------------------------------------------------------

// All rules over the copies: required values, then the relations in NN form (option mitNN) or in
// depth form. True when nothing was listed (Memo empty). Otherwise Memo holds the three head
// lines and the messages ("Fehler: …", "Warnung: …" while the option Warnungen is on). The values
// are never changed, except that slots in a transition aquifer (type 3) that do not reach the
// aquiclude turn the copy into a confined aquifer (type 2).
bool KompPruefe(TGeoKopie& K, std::vector<std::string>& Memo);

// ---------------------------------------------------------------------------------------------
// Field rules (the form has read its fields into the copies first)
// ---------------------------------------------------------------------------------------------

// The completeness mark beside the installation depth, H and TSt in the form of the copies.
enum class TVollk { Leer, Vollkommen, Unvollkommen, Fehler };
TVollk KompVollkommen(double H, double TSt, bool NN);
const char* VollkText(TVollk v);
// "Fehler" RGB(255, 111, 111), the other marks RGB(36, 106, 223).
TColor VollkFarbe(TVollk v);

// The ground level was left: an undefined water-level depth becomes the settings' default.
// True when it was filled.
bool KompOkGVerlassen(TGeoKopie& K);
// The aquiclude was left: false after the plausibility box of the installation depth (the focus
// goes back); otherwise the thickness of the permeable layer follows T - m' (types 2 to 4).
bool KompTStVerlassen(TGeoKopie& K);
// The water level was left with the value v: in NN form it becomes the height of the water table
// (and the top of the cover); in depth form every other level keeps its height.
void KompTSpVerlassen(TGeoKopie& K, double v);

// A field of the pit or of the installation.
enum class TKompFeld { tSohle, cSohle, hAbs, tQGes, dBr, dFil, pu, hTa, FilLen, BrS, FaktZustr };
struct TKompExit {
    bool Fehler = false;  // a plausibility box was shown: the focus goes back to the field
    bool Weiter = false;  // the catalogue filled the filter diameter: the focus moves on
    bool Schnitt = false; // the section beside the dialog is drawn again
};
TKompExit KompFldExit(TGeoKopie& K, TKompFeld F);

// A soil field (the copies in either form).
enum class TKompBoden { kum, kuk, kdm, kdk, p };
void KompBodenVerlassen(TGeoKopie& K, TKompBoden F);

// The inflow radio buttons: Zustr and its factor.
void KompZustr(TGeoKopie& K, int Zustr);
// A catalogue entry chosen for the installation: diameters and filter length (wells and
// wellpoints) or the slot width.
void KompBrTypUebernehmen(TGeoKopie& K, const TBrRec& Rec);
// The record of the radius dialog from the copies, and its result back into them.
TRwRec KompRwRec(const TGeoKopie& K);
void KompRwZurueck(TGeoKopie& K, const TRwRec& Rec);
// The result of a hydrogeology dialog (run on a depth-form project) back into the copies (in
// depth form). Its water-level shift moves the installation too, so the installations are taken
// with the aquifer and the pit.
void KompGeoZurueck(TGeoKopie& K, const TPrj& Geo);

// The change test against the reference project (the copies in either form).
bool KompGeaendert(const TGeoKopie& K, const TPrj& Org);
// The copies (depth form) into the project as OK takes them: an undefined water-level depth
// becomes the settings' default.
void KompZuPrj(const TGeoKopie& K, TPrj& P);
