/*
 * Gathers one problem's place, kind and severity at construction and its wording through
 * streaming, then hands the finished record to gDiagnostics on destruction. An unnamed Complaint
 * therefore reports at the end of its statement.
 */
#include "engine/Complaint.h"

Complaint::Complaint(const XmlNode* node, const char* kind, Severity severity)
    : Complaint(XmlFile::PlaceOf(node), kind, severity) {}

Complaint::Complaint(const XmlPlace& place, const char* kind, Severity severity) {
    diagnostic_.file = place.file;
    diagnostic_.line = place.line;
    diagnostic_.element = place.element;
    diagnostic_.kind = kind;
    diagnostic_.severity = severity;
}

Complaint::Complaint(const std::string& file, const char* kind, Severity severity)
    : Complaint(XmlPlace{file, 0, ""}, kind, severity) {}

Complaint::~Complaint() {
    diagnostic_.text = text_.str();
    gDiagnostics.Report(std::move(diagnostic_));
}
