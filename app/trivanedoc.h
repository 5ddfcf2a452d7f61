// The document of the single-document window. The game state is program-wide, so it holds no
// data and saves nothing.
#pragma once

#include <QObject>

namespace trivane {

class CTrivaneDoc : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // A new, empty document; always succeeds.
    bool OnNewDocument() { return true; }
};

} // namespace trivane
