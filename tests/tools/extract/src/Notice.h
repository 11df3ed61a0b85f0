// A fixture for the extraction test: never compiled.
inline void Show() {
    Say(Tr("Saved as {name}"));
    // TRANSLATORS: the button that closes the map.
    Say(TrC("map", "Back"));
    Say("not for translators");
}
