# Sourced by the scripts that install into the system. as_root WHAT COMMAND -- SCRIPT ARG…: returns
# at once as root; otherwise runs SCRIPT ARG… again through sudo and exits with it, or, without a
# sudo the user may use, says WHAT is needed and the COMMAND to run as root, and exits 1.
# TIRAFON_ROOT_NOTE, where set, is said after that (a root step that will follow).
as_root() {
    local what=$1 command=$2
    shift 3
    [ "$(id -u)" = 0 ] && return 0
    local note=${TIRAFON_ROOT_NOTE:+ ($TIRAFON_ROOT_NOTE)}
    if command -v sudo >/dev/null; then
        # sudo asks for the password itself; it fails alike when the user may not use it at all
        if sudo "$@"; then exit 0; fi
        echo "$what, and sudo did not do it (see above): as root, run$note:" >&2
    else
        echo "$what; as root, run$note:" >&2
    fi
    echo "  $command" >&2
    exit 1
}
