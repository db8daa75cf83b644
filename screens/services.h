/*
 * Bundles references to what the scenes share, so that a controller takes a single argument. The
 * types are only declared here, which keeps this header light, and a file that calls one of them
 * must include that type's own header.
 */
#pragma once

namespace tallyvane {

class Alerts;
class Browser;
class Clock;
class Device;
class Folder;
class FtpClient;
class HttpClient;
class Mailer;
class SceneManager;
class TextMetrics;
class TwitterClient;
struct BuildSettings;
struct SceneParameters;
struct Settings;

// What a controller is handed. All of it outlives every scene.
struct Services {
    const BuildSettings& build;
    Settings& settings;
    const Folder& documents;
    const Folder& resources;
    Clock& clock;
    Alerts& alerts;
    Device& device;
    Browser& browser;
    Mailer& mailer;
    FtpClient& ftp;
    HttpClient& http;
    TwitterClient& twitter;
    const TextMetrics& textMetrics;
    SceneParameters& parameters;
    SceneManager& scenes;
};

}  // namespace tallyvane
