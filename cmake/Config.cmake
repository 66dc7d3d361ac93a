# Build configuration. Nothing is read at run time: these values are written into
# one generated header. The defaults point at the local test service on 127.0.0.1;
# a release build sets the real values on the cmake command line.

set(QUILLMERE_LAYOUT "auto" CACHE STRING "Layout of the screens: auto, windows or phone")
set_property(CACHE QUILLMERE_LAYOUT PROPERTY STRINGS auto windows phone)

set(QUILLMERE_SERVICE_PORT "8765" CACHE STRING "Port of the local service that make run starts")
set(QUILLMERE_API_BASE_URL "http://127.0.0.1:${QUILLMERE_SERVICE_PORT}/api/" CACHE STRING "Base URL of the HTTP JSON service (ends in /api/)")
set(QUILLMERE_ADVERT_BASE_URL "http://127.0.0.1:${QUILLMERE_SERVICE_PORT}/images/Advert/" CACHE STRING "Base URL of advert pictures (ends in /images/Advert/)")

# Longest wait for one service request, in milliseconds; a request still unanswered
# then ends as a failure.
set(QUILLMERE_REQUEST_TIMEOUT_MS "30000" CACHE STRING "Longest wait for one service request (ms)")

# Reachability: the probe connects to the host and port of QUILLMERE_API_BASE_URL (the
# service the app talks to); the check connects to a few resolvers.
set(QUILLMERE_RESOLVER_HOSTS "127.0.0.1" CACHE STRING "Comma-separated addresses the reachability check connects to")
set(QUILLMERE_RESOLVER_PORT "${QUILLMERE_SERVICE_PORT}" CACHE STRING "Port of the reachability check (53 for real resolvers)")

# Push messaging (phones only; desktop builds skip push set-up).
set(QUILLMERE_ONESIGNAL_APP_ID "00000000-0000-0000-0000-000000000000" CACHE STRING "Second push service application id")
set(QUILLMERE_FCM_ANDROID_API_KEY "" CACHE STRING "")
set(QUILLMERE_FCM_ANDROID_APP_ID "" CACHE STRING "")
set(QUILLMERE_FCM_IOS_API_KEY "" CACHE STRING "")
set(QUILLMERE_FCM_IOS_APP_ID "" CACHE STRING "")
set(QUILLMERE_FCM_SENDER_ID "" CACHE STRING "")
set(QUILLMERE_FCM_PROJECT_ID "quillmere" CACHE STRING "")
set(QUILLMERE_FCM_STORAGE_BUCKET "" CACHE STRING "")
set(QUILLMERE_FCM_ANDROID_CLIENT_ID "" CACHE STRING "")
set(QUILLMERE_FCM_IOS_CLIENT_ID "" CACHE STRING "")
set(QUILLMERE_IOS_BUNDLE_ID "com.example.quillmere" CACHE STRING "")

# Developer credit shown on the about pages.
set(QUILLMERE_DEVELOPER_NAME "Quillmere Studio" CACHE STRING "Name of the developer in the developer credit")
set(QUILLMERE_DEVELOPER_PHONES "" CACHE STRING "Comma-separated phone numbers of the developer credit")
set(QUILLMERE_DEVELOPER_PROFILE "" CACHE STRING "Profile text of the developer credit")

# Share text and instructions of the shell.
set(QUILLMERE_STORE_HOST "play.google.com" CACHE STRING "Host of the application store page named in the share text")
set(QUILLMERE_SHOW_TITLE "Quillmere Millionaire" CACHE STRING "Title of the quiz show named in the phone instructions heading")

set(QUILLMERE_CONFIG_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/src/core/config/quillmere_config.h.in
               ${QUILLMERE_CONFIG_DIR}/quillmere_config.h @ONLY)
