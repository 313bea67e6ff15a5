/*
 * Publishes the controller under its name from construction to destruction, and on destruction
 * ends a still-open logger with an incomplete game before closing it.
 */
#include "shell/screencontroller.h"

#include "logging/gamelogger.h"
#include "shell/rootcontext.h"

ScreenController::ScreenController(const QString &contextPropertyName, QObject *parent)
    : QObject(parent), m_contextPropertyName(contextPropertyName)
{
    setRootContextProperty(m_contextPropertyName, this);
}

ScreenController::~ScreenController()
{
    // The logger is a QObject child, so it is deleted only in QObject's destructor, after this
    // body has used it.
    if (m_logger && m_logger->isOpened()) {
        m_logger->logGameComplete(false);
        m_logger->close();
    }
    setRootContextProperty(m_contextPropertyName, nullptr);
}

void ScreenController::adoptLogger(GameLogger *logger)
{
    Q_ASSERT(!m_logger);
    logger->setParent(this);
    m_logger = logger;
}
