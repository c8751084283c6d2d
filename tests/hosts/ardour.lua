-- ardour.lua create|reopen FOLDER RETURN: one half of a project's life in Ardour. RETURN is normalised.

local action, folder, returnLevel = arg[1], arg[2], tonumber(arg[3])
local api, fromUi = ARDOUR.LuaAPI, ARDOUR.TransportRequestSource.TRS_UI

-- Normalised values by position: Grains, Size, Speed, Filter, Filter Type, Feedback, Stereo Link and Return.
local values = { [0] = 1, [1] = 0.5, [2] = 0.25, [8] = 0.75, [9] = 0.2, [10] = 0.8, [12] = 1, [15] = returnLevel }

local function record(track, seconds)
    local function arm(on)
        track:rec_enable_control():set_value(on, PBD.GroupControlDisposition.NoGroup)
        sleep(0.5)
    end

    arm(1)
    Session:maybe_enable_record()
    Session:request_roll(fromUi)
    repeat sleep(0.1) until Session:transport_sample() >= seconds * 48000
    Session:request_stop(false, false, fromUi)
    repeat sleep(0.5) until not Session:transport_rolling()
    arm(0)
end

local function create()
    assert(create_session(folder, "s", 48000))
    local order = ARDOUR.PresentationInfo.max_order
    local track = Session:new_audio_track(2, 2, nil, 1, "t", order, ARDOUR.TrackMode.Normal, true):front()
    local plugin = api.new_plugin(Session, "Lumora", ARDOUR.PluginType.VST3, "")
    assert(not plugin:isnil() and track:add_processor_by_index(plugin, 0, nil, true) == 0)

    for index, value in pairs(values) do
        assert(api.set_processor_param(plugin, index, value))
    end

    record(track, 3)
    assert(Session:save_state("", false, false, false, false, false) == 0)
end

local function reopen()
    assert(load_session(folder, "s"))

    for index, expected in pairs(values) do
        local value = api.get_processor_param(Session:route_by_name("t"):nth_plugin(0), index)
        assert(math.abs(value - expected) < 1e-5, "parameter " .. index .. " came back as " .. value)
    end
end

AudioEngine:set_backend("None (Dummy)", "", ""):set_device_name("Sine Wave")

if action == "create" then create() else reopen() end

close_session()
