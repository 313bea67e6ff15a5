#pragma once

#include "testenvironment.h"

#include <QObject>
#include <QStringList>
#include <QtQuickTest>

#include <memory>

class QQmlEngine;
class ShellInterface;

// Helpers a QML test needs beyond what the application publishes: files and folders
// to check what a game wrote, and a way to reset settings between cases.
class TestSupport : public QObject
{
    Q_OBJECT

public:
    explicit TestSupport(TestEnvironment *environment, QObject *parent = nullptr);

    Q_INVOKABLE QString rootPath() const;
    Q_INVOKABLE QString readFile(const QString &path) const;
    Q_INVOKABLE bool exists(const QString &path) const;
    Q_INVOKABLE bool makePath(const QString &path) const;
    // A regular file holding `text`; true when written whole.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const;
    Q_INVOKABLE bool removeAll(const QString &path) const;
    // Files (not folders) below `path`, recursively, as absolute paths, sorted.
    Q_INVOKABLE QStringList filesBelow(const QString &path) const;
    // Folders directly inside `path`, sorted.
    Q_INVOKABLE QStringList foldersIn(const QString &path) const;
    Q_INVOKABLE void clearSettings() const;
    Q_INVOKABLE QString today(const QString &format) const;
    // The test process's environment variable `name`; empty when unset.
    Q_INVOKABLE QString environment(const QString &name) const;

private:
    TestEnvironment *m_environment;
};

// Gives every test file's engine the context the application gives its own engine
// (shellInterface, userModel, settings) on temporary folders, plus `testSupport`.
// QML warnings fail the run: a scene that warns is a bug.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public:
    QuickTestSetup();
    ~QuickTestSetup() override;

    int qmlWarningCount() const;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    TestEnvironment m_environment;
    std::unique_ptr<ShellInterface> m_shell;
    std::unique_ptr<TestSupport> m_support;
};

int runQuickTests(int argc, char **argv, const char *name, const char *sourceDir);

#define ZUVUZIZOV_QUICK_TEST_MAIN(name)                                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return runQuickTests(argc, argv, #name, QUICK_TEST_SOURCE_DIR);                            \
    }
