#pragma once

#include <QMetaType>

#include <memory>

class MesajlasmaController;

// The route arguments of the new-conversation and conversation pages.
struct MesajlasmaSayfaArgs
{
    std::shared_ptr<MesajlasmaController> ctrl;
    qint64 sohbetId = 0;
};

Q_DECLARE_METATYPE(MesajlasmaSayfaArgs)
