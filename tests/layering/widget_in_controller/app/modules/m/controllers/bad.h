#pragma once

#include <QObject>
#include <QtWidgets/QLabel>
