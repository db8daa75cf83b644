# What is decided when the app is built: cmake --preset default -DTALLYVANE_CREDITS="..."
option(TALLYVANE_ANDROID_LOOK "The platform flag: the Android look rather than the Apple one" OFF)

macro(build_setting name default meaning)
    set(TALLYVANE_${name} "${default}" CACHE STRING "${meaning}")
endmacro()

build_setting(CREDITS "made by Velloran" "Follows the version on the title screen")
build_setting(MAKER_WEB_ADDRESS "www.velloran.example" "The maker's address as the title screen and score sheet show it")
build_setting(MAKER_SITE_URL "https://www.velloran.example/" "Where that address leads")
build_setting(HELP_VIDEOS_URL "https://www.velloran.example/tallyvane/videos" "The page of help videos")
build_setting(CLOUD_SITE_URL "https://cloud.velloran.example/" "The cloud service's web site")
build_setting(CLOUD_TEAMS_URL "https://cloud.velloran.example/teams/" "Its teams folder, ending in /")
build_setting(CLOUD_GAMES_URL "https://cloud.velloran.example/games/" "Its games folder, ending in /")
build_setting(TWITTER_CONSUMER_KEY "" "The app's Twitter key")
build_setting(TWITTER_CONSUMER_SECRET "" "The app's Twitter secret")
build_setting(TWITTER_CALLBACK_URL "https://www.velloran.example/tallyvane/signed-in" "Where a sign-in ends")
build_setting(TWITTER_BASE_URL "https://api.twitter.example" "Twitter's service")
build_setting(SCRAMBLER_SHIFT 17 "Scrambles stored passwords; with another value those stored so far are lost")
